#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec2.h"

namespace Engine {

// Gives its canvas a size in canvas units from a reference resolution, so a layout made for the
// reference looks alike on every screen shape: with Match 0 the width always equals the
// reference width (the height follows the screen's aspect), with 1 the height does, in between
// a blend of the two (on a log scale, so halfway is fair to both).
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution{922, 2048};
    float Match = 0; // 0 width .. 1 height

    // The canvas size for a screen of that many reference pixels.
    Vec2 CanvasSize(Vec2 screen) const;

protected:
    void Awake() override;
};

} // namespace Engine
