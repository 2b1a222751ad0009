#include "engine/Tweens/Tweens.h"

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Core/World.h"

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

class FloatTween : public Tween {
public:
    FloatTween(float from, float to, float duration, std::function<void(float)> setter)
        : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

protected:
    // Not clamped: from 0 to 10, an eased progress of 1.1 writes 11. Without a setter the tween
    // still runs its time and completes.
    void Apply(float e) override {
        if (_setter) _setter(_from + (_to - _from) * e);
    }

private:
    float _from;
    float _to;
    std::function<void(float)> _setter;
};

class TransformTween : public Tween {
public:
    enum class Kind { Move, LocalMove, Scale, LocalRotate };
    TransformTween(Transform* t, Kind kind, Vec3 to, float duration)
        : Tween(duration), _transform(t), _kind(kind), _to(to) {
        SetTarget(t);
    }
    bool Alive() const override { return static_cast<bool>(_transform); }

protected:
    void Begin() override {
        Transform* t = _transform.Get();
        if (!t) return;
        switch (_kind) {
        case Kind::Move: _from = t->Position(); break;
        case Kind::LocalMove: _from = t->LocalPosition(); break;
        case Kind::Scale: _from = t->LocalScale(); break;
        case Kind::LocalRotate: _from = {t->LocalRotation(), 0, 0}; break;
        }
    }
    void Apply(float e) override {
        Transform* t = _transform.Get();
        if (!t) return;
        Vec3 v = Vec3::Lerp(_from, _to, e);
        switch (_kind) {
        case Kind::Move: t->SetPosition(v); break;
        case Kind::LocalMove: t->SetLocalPosition(v); break;
        case Kind::Scale: t->SetLocalScale(v); break;
        // Only X carries the angle, mixed as a plain number: from 350 to 10 it passes 180 halfway
        // instead of taking the short way round.
        case Kind::LocalRotate: t->SetLocalRotation(v.X); break;
        }
    }

private:
    Ref<Transform> _transform;
    Kind _kind;
    Vec3 _from;
    Vec3 _to;
};

struct Slot {
    std::uint64_t Id;
    std::unique_ptr<Tween> Item;
    bool Ended = false;
};

struct Registry {
    std::vector<std::unique_ptr<Slot>> Slots;
    std::unordered_map<std::uint64_t, Slot*> Active;
    std::uint64_t NextId = 1;
    // A counter, since these nest: a callback run by Tick counts 2, and falling back to 1 must not
    // yet allow a sweep.
    int Depth = 0; // inside a pass or a callback: slots are only marked, removed later

    void End(Slot* s) {
        if (s->Ended) return;
        s->Ended = true;
        Active.erase(s->Id);
    }
    void Complete(Slot* s) {
        End(s);
        auto fn = s->Item->OnComplete();
        if (!fn) return;
        DepthGuard inside(*this);
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("tween OnComplete failed: ") + e.what());
        } catch (...) {
            Log::Error("tween OnComplete failed with an unknown exception");
        }
    }
    void KillSlot(Slot* s, bool complete) {
        if (s->Ended) return;
        // Ended before it jumps to its end, so a setter that kills it again finds nothing to do
        // and OnComplete runs once.
        End(s);
        if (!complete) return;
        {
            // Holds off the sweep that a Kill from inside a setter would trigger, which would free
            // s in the middle of its own Finish.
            DepthGuard inside(*this);
            try {
                if (s->Item->Alive()) s->Item->Finish();
            } catch (const std::exception& e) {
                Log::Error(std::string("tween failed at its end: ") + e.what());
            } catch (...) {
                Log::Error("tween failed at its end with an unknown exception");
            }
        }
        Complete(s);
    }
    void Sweep() {
        if (Depth != 0) return;
        // Out of the list first: a tween's destructor (its captures) may add or kill tweens.
        std::vector<std::unique_ptr<Slot>> dead;
        for (auto& slot : Slots)
            if (slot->Ended) dead.push_back(std::move(slot));
        if (dead.empty()) return;
        // Moving out left null pointers; erasing them keeps the others in creation order. The dead
        // slots are freed on return, when Slots is whole again.
        std::erase(Slots, nullptr);
    }

    // Marks a pass or a callback for as long as it lives, also when it ends by an exception.
    struct DepthGuard {
        explicit DepthGuard(Registry& r) : R(r) { ++R.Depth; }
        ~DepthGuard() { --R.Depth; }
        Registry& R;
    };
};

Registry& R() {
    // A destroyed object or component ends its tweens silently: the world tells the registry,
    // which asks to be told as soon as it exists (before any tween does).
    static Registry r = [] {
        World::I().AddReleaseHook([](const void* target) { Tweens::KillTarget(target, false); });
        return Registry{};
    }();
    return r;
}

// Callers return an empty handle on null. Its id 0 is never given out, so chained setters find no
// tween and do nothing.
Transform* Checked(Transform* t, const char* what) {
    if (!t) Log::Warning(std::string(what) + " tween without a transform ignored");
    return t;
}

} // namespace

Tween* TweenHandle::Get() const { return Tweens::Find(*this); }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = Get()) t->SetEase(ease);
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = Get()) t->SetDelay(seconds);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto* t = Get()) t->SetLoops(count, type);
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (auto* t = Get()) t->SetTarget(target);
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* t = Get()) t->SetUnscaled(unscaled);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* t = Get()) t->SetOnComplete(std::move(fn));
    return *this;
}
void TweenHandle::Kill(bool complete) const { Tweens::Kill(*this, complete); }

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return {};
    auto& r = R();
    tween->CreatedFrame = Time::FrameCount();
    // Slots live on the heap one by one, so the raw pointers in Active stay valid when the vector
    // grows.
    auto slot = std::make_unique<Slot>(Slot{r.NextId++, std::move(tween)});
    TweenHandle handle(slot->Id);
    r.Active.emplace(slot->Id, slot.get());
    r.Slots.push_back(std::move(slot));
    return handle;
}

// The target is only a tag for KillTarget here: a float tween does not watch it and runs on when
// the object is gone.
TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> setter, const void* target) {
    auto t = std::make_unique<FloatTween>(from, to, duration, std::move(setter));
    t->SetTarget(target);
    return Add(std::move(t));
}

TweenHandle Tweens::Move(Transform* transform, Vec3 to, float duration) {
    if (!Checked(transform, "move")) return {};
    return Add(std::make_unique<TransformTween>(transform, TransformTween::Kind::Move, to, duration));
}

TweenHandle Tweens::LocalMove(Transform* transform, Vec3 to, float duration) {
    if (!Checked(transform, "local move")) return {};
    return Add(std::make_unique<TransformTween>(transform, TransformTween::Kind::LocalMove, to, duration));
}

TweenHandle Tweens::Scale(Transform* transform, Vec3 to, float duration) {
    if (!Checked(transform, "scale")) return {};
    return Add(std::make_unique<TransformTween>(transform, TransformTween::Kind::Scale, to, duration));
}

TweenHandle Tweens::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Vec3{to, to, to}, duration);
}

TweenHandle Tweens::LocalRotate(Transform* transform, float degrees, float duration) {
    if (!Checked(transform, "rotate")) return {};
    return Add(
        std::make_unique<TransformTween>(transform, TransformTween::Kind::LocalRotate, Vec3{degrees, 0, 0}, duration));
}

void Tweens::Kill(TweenHandle handle, bool complete) {
    auto& r = R();
    auto it = r.Active.find(handle.Id());
    if (it == r.Active.end()) return;
    r.KillSlot(it->second, complete);
    r.Sweep();
}

std::size_t Tweens::KillTarget(const void* target, bool complete) {
    // Null is the default target, so it would otherwise match every tween made without one.
    if (!target) return 0;
    auto& r = R();
    // Collected first, as completing a tween may run a callback that adds slots and would upset a
    // loop over Slots. One that an earlier callback has ended is passed over by KillSlot but still
    // counted.
    std::vector<Slot*> hits;
    for (auto& s : r.Slots) {
        if (!s->Ended && s->Item->Target() == target) hits.push_back(s.get());
    }
    {
        Registry::DepthGuard inside(r);
        for (Slot* s : hits) r.KillSlot(s, complete);
    }
    r.Sweep();
    return hits.size();
}

// Ends everything silently: no end values are applied and no OnComplete runs.
void Tweens::KillAll() {
    auto& r = R();
    for (auto& s : r.Slots) r.End(s.get());
    r.Sweep();
}

bool Tweens::IsActive(TweenHandle handle) { return R().Active.contains(handle.Id()); }

Tween* Tweens::Find(TweenHandle handle) {
    auto& r = R();
    auto it = r.Active.find(handle.Id());
    return it == r.Active.end() ? nullptr : it->second->Item.get();
}

std::size_t Tweens::Count() { return R().Active.size(); }

void Tweens::Tick(float dt, float unscaledDt) {
    auto& r = R();
    std::uint64_t frame = Time::FrameCount();
    {
        Registry::DepthGuard inside(r);
        // Fixed before the loop: tweens added during the pass lie beyond it, and none are removed
        // while the guard holds, so the indices stay right.
        std::size_t count = r.Slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* s = r.Slots[i].get();
            if (s->Ended) continue;
            Tween* t = s->Item.get();
            if (!t->Alive()) {
                r.End(s);
                continue;
            }
            // A tween made earlier in this frame gets 0, or it would be charged for time that
            // passed before it existed.
            float step = t->CreatedFrame == frame ? 0.0f : (t->Unscaled() ? unscaledDt : dt);
            bool done = false;
            // A tween that throws a std::exception is ended without OnComplete, and the pass goes
            // on with the next.
            try {
                done = t->Advance(step);
            } catch (const std::exception& e) {
                Log::Error(std::string("tween failed: ") + e.what());
                r.End(s);
                continue;
            }
            // The tween's own setter may have killed it during Advance; completing it here as well
            // would run OnComplete after that kill.
            if (done && !s->Ended) r.Complete(s);
        }
    }
    r.Sweep();
}

} // namespace Engine
