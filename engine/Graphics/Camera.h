#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"

namespace Engine {

// An orthographic camera looking down z at its object's position. OrthographicSize is half the
// height of the view in world units; the width follows the viewport's aspect. Screen
// coordinates are reference pixels (922 x 2048), origin top-left, y down; world y is up.
class Camera : public Component {
public:
    ~Camera() override;
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size > 0.0001f ? size : 0.0001f; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    // The part of the screen it draws into, in fractions of the screen, origin bottom-left.
    Rect Viewport() const { return _viewport; }
    void SetViewport(const Rect& r) { _viewport = r; }
    // Cameras draw from the lowest depth up.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // Reference pixels per world unit.
    float PixelsPerUnit() const;
    // The world rectangle it sees (x right, y up).
    Rect WorldBounds() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    // The camera the world is drawn with: the first active one marked main, else the first
    // active camera of the lowest depth; null when there is none.
    static Camera* Main();
    bool IsMain() const { return _isMain; }
    void SetMain(bool main) { _isMain = main; }

protected:
    void Awake() override;

private:
    float _size = 5.0f;
    Color _background = Color::Black();
    Rect _viewport{0, 0, 1, 1};
    int _depth = 0;
    bool _isMain = false;
};

} // namespace Engine
