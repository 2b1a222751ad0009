#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"

namespace Engine {

// An axis-aligned box on its object, in the object's local units: Size and Offset are scaled by
// the object's world scale (rotation is ignored). Pairs of colliders where at least one is a
// trigger report overlap to the components of both objects:
//     void OnTriggerEnter2D(Engine::BoxCollider2D* other) override;
//     void OnTriggerExit2D(Engine::BoxCollider2D* other) override;
// (virtual on Component). Overlap is checked once per frame after LateUpdate (Physics2D::Step);
// touching edges do not overlap.
//
// A collider that is disabled, deactivated or destroyed ends its pairs at that moment: both
// sides get OnTriggerExit2D right then, while both still exist (components already being
// destroyed are skipped), so an `other` pointer is always alive during a callback. Keep it no
// longer than the callback (use Ref<BoxCollider2D> across frames).
class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = {size.X > 0 ? size.X : 0, size.Y > 0 ? size.Y : 0}; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The box in world units (x right, y up; X, Y the lower-left corner).
    Rect WorldBounds() const;
    // True when both are enabled, active, and their boxes overlap now.
    bool Overlaps(const BoxCollider2D& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{1, 1};
    Vec2 _offset{0, 0};
    bool _isTrigger = false;
};

} // namespace Engine
