/*
 * Steps coroutines from one shared scheduler. Run takes over a coroutine's frame, wraps it in an
 * entry and resumes it at once. Each co_await on a wait type records in the promise what it waits
 * for, and Tick resumes the entries whose wait is over. Ending a routine marks its entry and
 * removes its id from the running map; the frame itself is destroyed later by Sweep, once no
 * resume or pass is on the stack. Waits compare against Time's clock and frame count, so the clock
 * has to advance between ticks for them to finish.
 */
#include "engine/Core/Routines.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Time.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// Game time and a float duration rarely meet exactly (0.1f is not 0.1); this slack keeps a
// wait from slipping a whole frame over rounding. It is far below any frame length.
constexpr double kWakeSlack = 1e-4;

// Held by unique_ptr, so its address stays put when the vector grows; Running and the resuming
// code keep raw pointers to it.
struct Entry {
    std::uint64_t Id = 0;
    std::string Tag;
    // Tells a routine started without an owner from one whose owner is gone, as Owner reads as
    // null in both cases.
    bool HasOwner = false;
    // Compared by address in KillOwner, which works even once Owner reads as null; it is not
    // dereferenced.
    const GameObject* OwnerRaw = nullptr;
    Ref<GameObject> Owner;
    Routine::Handle Coroutine;
    bool Ended = false;    // finished, failed or killed: never resumed again
    bool Resuming = false; // its frame is on the stack right now
};

struct Scheduler {
    std::vector<std::unique_ptr<Entry>> Entries;
    std::unordered_map<std::uint64_t, Entry*> Running;
    // Starts at 1 because id 0 marks an empty handle. Ids are not reused, so an old handle cannot
    // match a newer routine.
    std::uint64_t NextId = 1;
    int Depth = 0; // nesting of resumes and passes
    bool Sweeping = false;

    void End(Entry* e) {
        if (e->Ended) return;
        e->Ended = true;
        Running.erase(e->Id);
    }

    void Resume(Entry* e) {
        auto& promise = e->Coroutine.promise();
        // Cleared first, so a body that suspends without recording a wait is treated as waiting
        // for the next frame.
        promise.WaitKind = Routine::promise_type::Wait::None;
        promise.SuspendFrame = Time::FrameCount();
        e->Resuming = true;
        ++Depth;
        e->Coroutine.resume();
        --Depth;
        e->Resuming = false;
        // final_suspend keeps the frame alive after the body ends or throws, so the promise can
        // still be read here.
        if (promise.Error) {
            try {
                std::rethrow_exception(promise.Error);
            } catch (const std::exception& ex) {
                Log::Error("routine" + (e->Tag.empty() ? std::string() : " \"" + e->Tag + "\"") +
                           " failed: " + ex.what());
            } catch (...) {
                Log::Error("routine" + (e->Tag.empty() ? std::string() : " \"" + e->Tag + "\"") +
                           " failed with an unknown exception");
            }
            promise.Error = nullptr;
            End(e);
        } else if (e->Coroutine.done()) {
            End(e);
        }
    }

    bool Ready(Entry* e) const {
        const auto& p = e->Coroutine.promise();
        using W = Routine::promise_type::Wait;
        std::uint64_t frame = Time::FrameCount();
        switch (p.WaitKind) {
        // WaitSeconds(0.5f) awaited at time 0.5 sets WakeAt to 1.0; a summed clock of 0.99999
        // still passes thanks to the slack.
        case W::Seconds: return frame > p.SuspendFrame && Time::NowDouble() + kWakeSlack >= p.WakeAt;
        // Depends on the running map alone, so a waiter later in the list can resume in the same
        // pass in which its target ended.
        case W::Routine: return !Running.contains(p.WaitFor);
        case W::Frame:
        case W::None: return frame > p.SuspendFrame;
        }
        return true;
    }

    // Releases the frames of ended routines, but only while none is being resumed: a routine
    // may end itself or others from inside its own body.
    void Sweep() {
        if (Depth != 0 || Sweeping) return;
        Sweeping = true;
        // Repeats because destructors run below may end further routines, and the Sweeping flag
        // turns their own nested sweeps away.
        for (;;) {
            std::vector<Routine::Handle> dead;
            std::erase_if(Entries, [&](const std::unique_ptr<Entry>& e) {
                if (!e->Ended || e->Resuming) return false;
                // Only collected here: destroying a frame inside erase_if could change Entries
                // while it is being walked.
                dead.push_back(e->Coroutine);
                return true;
            });
            if (dead.empty()) break;
            // Destroying a frame runs its locals' destructors, which may start or kill routines.
            for (auto h : dead) h.destroy();
        }
        Sweeping = false;
    }
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

// Both parameters are taken by value, so they live in the coroutine frame until the call. If the
// routine is killed first, fn is dropped uncalled.
Routine DelayedCall(float seconds, std::function<void()> fn) {
    co_await WaitSeconds(seconds);
    fn();
}

} // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.WaitKind = Routine::promise_type::Wait::Seconds;
    p.WakeAt = Time::NowDouble() + static_cast<double>(Seconds);
    p.SuspendFrame = Time::FrameCount();
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.WaitKind = Routine::promise_type::Wait::Frame;
    p.SuspendFrame = Time::FrameCount();
}

bool WaitRoutine::await_ready() const noexcept { return !S().Running.contains(RoutineId); }

void WaitRoutine::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.WaitKind = Routine::promise_type::Wait::Routine;
    p.WaitFor = RoutineId;
    p.SuspendFrame = Time::FrameCount();
}

RoutineHandle Routines::Run(Routine r, std::string tag, GameObject* owner) {
    Routine::Handle h = r.Release();
    if (!h) return {};
    auto& s = S();
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->Id = s.NextId++;
    e->Tag = std::move(tag);
    e->HasOwner = owner != nullptr;
    e->OwnerRaw = owner;
    e->Owner = owner;
    e->Coroutine = h;
    s.Entries.push_back(std::move(entry));
    // Registered before the first resume, so the body can already be found by id, tag or owner
    // while it runs.
    s.Running.emplace(e->Id, e);
    // The id is copied out now, since a routine that finishes in its first part may be swept
    // before the return.
    RoutineHandle handle{e->Id};
    s.Resume(e);
    s.Sweep();
    return handle;
}

void Routines::Kill(RoutineHandle handle) {
    auto& s = S();
    auto it = s.Running.find(handle.Id);
    if (it == s.Running.end()) return;
    s.End(it->second);
    s.Sweep();
}

void Routines::KillTag(const std::string& tag) {
    auto& s = S();
    for (auto& e : s.Entries) {
        if (!e->Ended && e->Tag == tag) s.End(e.get());
    }
    s.Sweep();
}

void Routines::KillOwner(const GameObject* owner) {
    if (!owner) return;
    auto& s = S();
    for (auto& e : s.Entries) {
        if (!e->Ended && e->HasOwner && e->OwnerRaw == owner) s.End(e.get());
    }
    s.Sweep();
}

void Routines::KillAll() {
    auto& s = S();
    for (auto& e : s.Entries) s.End(e.get());
    s.Sweep();
}

bool Routines::IsRunning(RoutineHandle handle) { return S().Running.contains(handle.Id); }

RoutineHandle Routines::CallDelayed(float seconds, std::function<void()> fn, GameObject* owner, std::string tag) {
    return Run(DelayedCall(seconds, std::move(fn)), std::move(tag), owner);
}

std::size_t Routines::Count() { return S().Running.size(); }

void Routines::Tick() {
    auto& s = S();
    // Holds off sweeping for the whole pass, so entries are not erased and the indices stay valid.
    ++s.Depth;
    // Fixed up front so that routines started during the pass, which are appended, wait for the
    // next one. Indexing also survives a reallocation of the vector.
    std::size_t count = s.Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = s.Entries[i].get();
        if (e->Ended) continue;
        if (e->HasOwner) {
            GameObject* owner = e->Owner.Get();
            if (!owner) {
                s.End(e);
                continue;
            }
            // The entry is skipped but its wake time stands, so a wait that ran out meanwhile is
            // over at the first pass after the owner becomes active.
            if (!owner->ActiveInHierarchy() || owner->PendingDestroy()) continue;
        }
        if (s.Ready(e)) s.Resume(e);
    }
    --s.Depth;
    s.Sweep();
}

} // namespace Engine
