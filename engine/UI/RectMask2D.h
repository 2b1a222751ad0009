#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Clips what its children draw to its own rectangle (and keeps pointers outside it from hitting
// them); masks below masks clip to both. Templates may also call it "Mask".
class RectMask2D : public Component {
protected:
    void Awake() override;
};

} // namespace Engine
