#include "engine/Core/Transform.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Takes an item out of a list that holds it once, looking from both ends: what was added last
// (a pooled copy taken again) or first (the oldest of a crowd going back) is found at once.
template <typename T>
void EraseOne(std::vector<T*>& list, const T* item) {
    std::size_t front = 0, back = list.size();
    while (front < back) {
        if (list[front] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(front));
            return;
        }
        if (list[--back] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(back));
            return;
        }
        ++front;
    }
}
} // namespace

Transform::Transform() : Component(false) {}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        throw std::invalid_argument("cannot parent \"" + Owner()->Name() + "\" under itself or its own child \"" +
                                    parent->Owner()->Name() + "\"");
    }
    Vec3 worldPos;
    float worldRot = 0.0f;
    Vec3 worldScale;
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }

    // An object taken out of a tree stays in the tree's scene: out of a surviving tree, it survives.
    const bool survives = Owner()->SurvivesSceneLoad();
    auto& roots = World::I().Roots();
    if (_parent)
        EraseOne(_parent->_children, this);
    else
        EraseOne(roots, Owner());
    _parent = parent;
    ParentChanged();
    if (_parent) {
        _parent->_children.push_back(this);
    } else {
        roots.push_back(Owner());
        Owner()->_survives = survives;
    }

    if (worldPositionStays) {
        SetRotation(worldRot);
        Vec3 parentScale = _parent ? _parent->LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale(
            Vec3{div(worldScale.X, parentScale.X), div(worldScale.Y, parentScale.Y), div(worldScale.Z, parentScale.Z)});
        SetPosition(worldPos);
    }
    World::I().RefreshActivation(Owner());
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range("child " + std::to_string(index) + " of \"" + Owner()->Name() + "\" (it has " +
                                std::to_string(_children.size()) + ")");
    }
    return _children[index];
}

int Transform::SiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = World::I().Roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), Owner()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Generic because children are listed as transforms but roots as game objects.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so index counts places among the others: moving A to 1 in A,
        // B, C gives B, A, C.
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else {
        move(World::I().Roots(), Owner());
    }
}

void Transform::SetAsLastSibling() {
    std::size_t count = _parent ? _parent->_children.size() : World::I().Roots().size();
    // One more than the highest valid place once this item is taken out; the clamp brings it to
    // the end.
    SetSiblingIndex(static_cast<int>(count));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name wins and there is no going back: of two children named
        // "Panel", only the first is searched further.
        for (auto* child : current->_children) {
            if (child->Owner()->Name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    // A path without any names, such as "/", gives nullptr rather than this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

const Transform::Affine& Transform::LocalMatrix() const {
    if (!_localStale) return _local;
    _localStale = false;
    float r = _localRotation * kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    Affine m;
    m.A = c * _localScale.X;
    m.B = s * _localScale.X;
    m.C = -s * _localScale.Y;
    m.D = c * _localScale.Y;
    m.Tx = _localPosition.X;
    m.Ty = _localPosition.Y;
    m.Z = _localPosition.Z;
    m.Sz = _localScale.Z;
    _local = m;
    return _local;
}

// The result applies l first and p second, so swapping the arguments gives a different matrix.
Transform::Affine Transform::Multiply(const Affine& p, const Affine& l) {
    Affine m;
    m.A = p.A * l.A + p.C * l.B;
    m.B = p.B * l.A + p.D * l.B;
    m.C = p.A * l.C + p.C * l.D;
    m.D = p.B * l.C + p.D * l.D;
    m.Tx = p.A * l.Tx + p.C * l.Ty + p.Tx;
    m.Ty = p.B * l.Tx + p.D * l.Ty + p.Ty;
    // A child at z 3 under a parent at z 10 with z scale 2 ends up at 16.
    m.Z = p.Z + l.Z * p.Sz;
    m.Sz = p.Sz * l.Sz;
    return m;
}

const Transform::Affine& Transform::WorldMatrix() const {
    bool fresh = _worldStamp != 0;
    for (const Transform* t = this; t && fresh; t = t->_parent) fresh = t->_changed <= _worldStamp;
    if (fresh) return _world;
    // Folded from this transform up, as it always was: the same bits as an uncached computation.
    Affine m = LocalMatrix();
    for (const Transform* t = _parent; t; t = t->_parent) m = Multiply(t->LocalMatrix(), m);
    _world = m;
    _worldStamp = s_clock;
    return _world;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    const Affine& m = WorldMatrix();
    return {m.A * p.X + m.C * p.Y + m.Tx, m.B * p.X + m.D * p.Y + m.Ty, m.Z + p.Z * m.Sz};
}

void Transform::TransformPoints(const Vec3* local, Vec3* world, int count) const {
    const Affine& m = WorldMatrix();
    for (int i = 0; i < count; ++i) {
        const Vec3 p = local[i];
        world[i] = {m.A * p.X + m.C * p.Y + m.Tx, m.B * p.X + m.D * p.Y + m.Ty, m.Z + p.Z * m.Sz};
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    const Affine& m = WorldMatrix();
    float det = m.A * m.D - m.B * m.C;
    float x = w.X - m.Tx;
    float y = w.Y - m.Ty;
    Vec3 out;
    // A zero scale has no inverse; the point then sits at the local origin.
    if (std::fabs(det) > 1e-12f) {
        out.X = (m.D * x - m.C * y) / det;
        out.Y = (-m.B * x + m.A * y) / det;
    }
    out.Z = std::fabs(m.Sz) > 1e-12f ? (w.Z - m.Z) / m.Sz : 0.0f;
    return out;
}

Vec3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    float r = _localRotation;
    // The sum is not wrapped: 350 under a parent at 20 reads as 370.
    for (const Transform* t = _parent; t; t = t->_parent) r += t->_localRotation;
    return r;
}

void Transform::SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0.0f)); }

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) {
        s = {s.X * t->_localScale.X, s.Y * t->_localScale.Y, s.Z * t->_localScale.Z};
    }
    return s;
}

} // namespace Engine
