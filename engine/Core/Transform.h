#pragma once

#define ENGINE_TRANSFORM_H_INCLUDING
#include "engine/Core/Component.h"
#undef ENGINE_TRANSFORM_H_INCLUDING
#include "engine/Core/Vec3.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Place of an object in the hierarchy and in the 2D world: local position (x, y, z),
// local scale (x, y, z) and a rotation about z in degrees, relative to the parent.
// Every GameObject has exactly one, created with it.
class Transform : public Component {
public:
    Transform();

    Transform* Parent() const { return _parent; }
    // Moves under a new parent (nullptr: becomes a root, last among the roots). With
    // worldPositionStays the world position, rotation and scale are kept; otherwise the local
    // values are. Parenting under itself or a descendant throws std::invalid_argument.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();

    std::size_t ChildCount() const { return _children.size(); }
    // The i-th child; throws std::out_of_range past the end.
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    // Index among the parent's children (or among the roots).
    int SiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by path of child names, e.g. "Panel/Button"; active or not. nullptr if none.
    Transform* Find(std::string_view path) const;
    // True when ancestor is this transform or one of its parents.
    bool IsChildOf(const Transform* ancestor) const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        LocalChanged();
    }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) {
        _localScale = scale;
        LocalChanged();
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
    // Degrees about z.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        LocalChanged();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // The product of the scales up the chain (ignores the skew a rotated parent adds).
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    // The same for several points, the chain of parents walked once.
    void TransformPoints(const Vec3* local, Vec3* world, int count) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class World;
    friend class GameObject;

    // x' = A x + C y + Tx, y' = B x + D y + Ty; z' = Z + z * Sz
    struct Affine {
        float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0, Z = 0, Sz = 1;
    };
    // Both cached: the world matrix is computed again only when this transform or one up its chain
    // changed since (stamps of one clock, so a check walks the chain but multiplies nothing).
    const Affine& LocalMatrix() const;
    const Affine& WorldMatrix() const;
    static Affine Multiply(const Affine& parent, const Affine& child);
    void LocalChanged() {
        _localStale = true;
        _changed = ++s_clock;
    }
    // World: the parent was set without SetParent.
    void ParentChanged() { _changed = ++s_clock; }

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    Vec3 _localScale = Vec3::One();
    float _localRotation = 0.0f;

    static inline std::uint64_t s_clock = 0;
    std::uint64_t _changed = ++s_clock;
    mutable std::uint64_t _worldStamp = 0; // the clock when _world was computed; 0: never
    mutable bool _localStale = true;
    mutable Affine _local;
    mutable Affine _world;
};

} // namespace Engine

#include "engine/Core/GameObject.h"
