/*
 * Turns a collider's local size and offset into a world box, and joins or leaves Physics2D as the
 * component is enabled, disabled or destroyed.
 */
#include "engine/Physics/BoxCollider2D.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Physics2D.h"

#include <cmath>

namespace Engine {

BoxCollider2D::BoxCollider2D() = default;

BoxCollider2D::~BoxCollider2D() { Physics2D::Remove(this); }

void BoxCollider2D::OnEnable() { Physics2D::Add(this); }

void BoxCollider2D::OnDisable() { Physics2D::Remove(this); }

Rect BoxCollider2D::WorldBounds() const {
    const Transform* t = GetTransform();
    Vec3 scale = t->LossyScale();
    Vec3 centre = t->TransformPoint({_offset.X, _offset.Y, 0});
    // Mirrored objects have a negative scale; fabs keeps the box positive: size 2 at scale -3 is 6
    // wide.
    float w = std::fabs(_size.X * scale.X), h = std::fabs(_size.Y * scale.Y);
    return {centre.X - w * 0.5f, centre.Y - h * 0.5f, w, h};
}

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && WorldBounds().Overlaps(other.WorldBounds());
}

} // namespace Engine
