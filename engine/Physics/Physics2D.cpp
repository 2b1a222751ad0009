/*
 * Tracks which trigger boxes overlap and tells both objects when that starts or ends. Step
 * rebuilds the sorted pair list from the current boxes, compares it with the list of the last
 * step, and sends the differences through Deliver. Remove ends a collider's pairs outside that
 * rhythm, and may run in the middle of Step when a callback disables something. For that reason
 * the new list is in place before the first callback runs, and each pair carries a flag telling
 * whether its enter was delivered.
 */
#include "engine/Physics/Physics2D.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/BoxCollider2D.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

struct Pair {
    std::uint64_t A, B; // instance ids, A < B
    BoxCollider2D* PA;
    BoxCollider2D* PB;
    bool Entered; // its enter was delivered, so its exit is owed
    bool operator<(const Pair& o) const { return A != o.A ? A < o.A : B < o.B; }
    bool operator==(const Pair& o) const { return A == o.A && B == o.B; }
};

struct Entry {
    float MinX, MaxX, MinY, MaxY;
    BoxCollider2D* Collider;
};

// Held as Ref, since a callback earlier in the same step may destroy either collider before this
// one's turn.
struct Callback {
    Ref<BoxCollider2D> Self;
    Ref<BoxCollider2D> Other;
    bool Enter;
};

struct PhysicsState {
    std::vector<BoxCollider2D*> colliders;
    std::vector<Pair> pairs; // overlapping now, sorted
    std::vector<Pair> next;  // buffers kept between steps
    std::vector<Entry> entries;
    std::vector<Callback> callbacks;
    bool installed = false;
};

// Never destroyed: colliders still leave while the world is torn down at exit.
PhysicsState& S() {
    static auto* s = new PhysicsState;
    return *s;
}

// Puts the lower id first, so a pair has one key whichever box the sweep met first: ids 7 and 3
// give A = 3, B = 7.
Pair MakePair(BoxCollider2D* a, BoxCollider2D* b) {
    if (a->InstanceId() > b->InstanceId()) std::swap(a, b);
    return {a->InstanceId(), b->InstanceId(), a, b, false};
}

} // namespace

void Physics2D::Deliver(BoxCollider2D* self, BoxCollider2D* other, bool enter) {
    GameObject* obj = self->Owner();
    if (obj->PendingDestroy()) return;
    Ref<BoxCollider2D> selfRef(self), otherRef(other);
    // Read once, so components added by a callback do not lengthen this loop.
    const std::size_t count = obj->ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before each component, because the previous callback may have destroyed either
        // collider.
        if (!selfRef || !otherRef) return;
        Component* c = obj->ComponentAt(i);
        if (c->DestroyRequested()) continue;
        // Caught per component, so one that throws does not keep the rest from being told.
        try {
            if (enter)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Log::Error(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of " + c->TypeName() + " on \"" +
                       obj->Name() + "\" failed: " + e.what());
        }
    }
}

void Physics2D::Add(BoxCollider2D* collider) {
    auto& s = S();
    if (!s.installed) {
        s.installed = true;
        FrameHooks::Add(FramePhase::AfterLateUpdate, [] { Physics2D::Step(); });
    }
    if (std::find(s.colliders.begin(), s.colliders.end(), collider) == s.colliders.end())
        s.colliders.push_back(collider);
}

void Physics2D::Remove(BoxCollider2D* collider) {
    auto& s = S();
    auto it = std::find(s.colliders.begin(), s.colliders.end(), collider);
    if (it == s.colliders.end()) return;
    s.colliders.erase(it);
    // Its pairs end now, while both sides still exist.
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> ended;
    // Only pairs whose enter was delivered get an exit. They are copied out and erased before
    // delivery, so a callback that comes back into Remove neither disturbs this loop nor sends the
    // same exit twice.
    for (const Pair& p : s.pairs)
        if ((p.PA == collider || p.PB == collider) && p.Entered) ended.emplace_back(p.PA, p.PB);
    std::erase_if(s.pairs, [collider](const Pair& p) { return p.PA == collider || p.PB == collider; });
    for (auto [a, b] : ended) {
        Ref<BoxCollider2D> ra(a), rb(b);
        if (ra && rb) Deliver(a, b, false);
        if (ra && rb) Deliver(b, a, false);
    }
}

std::size_t Physics2D::ColliderCount() { return S().colliders.size(); }
std::size_t Physics2D::PairCount() { return S().pairs.size(); }

void Physics2D::Step() {
    auto& s = S();
    // Broad phase: sort by left edge, sweep along x; test y for boxes whose x ranges meet.
    s.entries.clear();
    for (BoxCollider2D* c : s.colliders) {
        if (!c->IsActiveAndEnabled()) continue;
        Rect r = c->WorldBounds();
        s.entries.push_back({r.XMin(), r.XMax(), r.YMin(), r.YMax(), c});
    }
    std::sort(s.entries.begin(), s.entries.end(), [](const Entry& a, const Entry& b) {
        return a.MinX != b.MinX ? a.MinX < b.MinX : a.Collider->InstanceId() < b.Collider->InstanceId();
    });
    s.next.clear();
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        const Entry& a = s.entries[i];
        for (std::size_t j = i + 1; j < s.entries.size(); ++j) {
            const Entry& b = s.entries[j];
            // Later entries start no further left, so none of them can reach a either. With >=, a
            // box ending at x = 2 does not meet one starting at 2.
            if (b.MinX >= a.MaxX) break;
            if (!(a.MinY < b.MaxY && b.MinY < a.MaxY)) continue;
            if (!a.Collider->IsTrigger() && !b.Collider->IsTrigger()) continue;
            s.next.push_back(MakePair(a.Collider, b.Collider));
        }
    }
    std::sort(s.next.begin(), s.next.end());

    // Differences with the last step: exits, then enters, in pair order.
    s.callbacks.clear();
    std::size_t i = 0, j = 0;
    // Walks both sorted lists together. Old (1,2), (1,4) against new (1,4), (2,3) gives an exit
    // for (1,2), nothing for (1,4) if its enter was delivered, and an enter for (2,3).
    while (i < s.pairs.size() || j < s.next.size()) {
        if (j >= s.next.size() || (i < s.pairs.size() && s.pairs[i] < s.next[j])) {
            if (s.pairs[i].Entered) s.callbacks.push_back({s.pairs[i].PA, s.pairs[i].PB, false});
            ++i;
        } else if (i >= s.pairs.size() || s.next[j] < s.pairs[i]) {
            s.callbacks.push_back({s.next[j].PA, s.next[j].PB, true});
            ++j;
        } else {
            s.next[j].Entered = s.pairs[i].Entered;
            if (!s.next[j].Entered) s.callbacks.push_back({s.next[j].PA, s.next[j].PB, true});
            ++i;
            ++j;
        }
    }
    // The stable form keeps pair order within the exits and within the enters.
    std::stable_partition(s.callbacks.begin(), s.callbacks.end(), [](const Callback& c) { return !c.Enter; });
    std::swap(s.pairs, s.next);
    if (s.callbacks.empty()) return;

    // Deliver from a copy: a callback may disable colliders (ending pairs now) or add some.
    std::vector<Callback> work;
    work.swap(s.callbacks);
    for (const Callback& cb : work) {
        BoxCollider2D* a = cb.Self.Get();
        BoxCollider2D* b = cb.Other.Get();
        if (!a || !b) continue;
        if (cb.Enter) {
            // A collider switched off by an earlier callback has already left its pairs.
            if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
            Pair key = MakePair(a, b);
            // Looked up again because earlier callbacks may have ended the pair. Entered is set
            // before delivery, so if the first side disables a collider, Remove knows an exit is
            // owed.
            auto it = std::lower_bound(s.pairs.begin(), s.pairs.end(), key);
            if (it == s.pairs.end() || !(*it == key) || it->Entered) continue;
            it->Entered = true;
        }
        Deliver(a, b, cb.Enter);
        if (cb.Self && cb.Other) Deliver(b, a, cb.Enter);
    }
    work.clear();
    // Hands the grown buffer back for the next step, unless a larger one has taken its place.
    if (work.capacity() > s.callbacks.capacity()) work.swap(s.callbacks);
}

} // namespace Engine
