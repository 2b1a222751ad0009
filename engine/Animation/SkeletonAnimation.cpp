/*
 * Plays controller states on numbered tracks, firing clip events and completion callbacks as time
 * passes and posing the rig from the result. TickAll calls Advance on enabled components; Advance
 * moves the tracks in index order, then ApplyPose resets the rig and layers each current entry
 * over it. Entries come from a free list and return to it when they end, with _retired holding
 * those that end during a pass. Callbacks can change the tracks or destroy the object, so the code
 * rechecks an owner handle and _serial after calling them.
 */
#include "engine/Animation/SkeletonAnimation.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/AnimationPhase.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/TickList.h"

#include <cmath>
#include <set>

namespace Engine {

namespace {

// Never destroyed: skeletons still leave while the world is torn down at exit.
TickList<SkeletonAnimation>& Live() {
    static auto* list = new TickList<SkeletonAnimation>;
    return *list;
}

// Each distinct line is logged once for the whole process, so a missing animation requested every
// frame does not flood the log.
void Report(const std::string& line) {
    static std::set<std::string> reported;
    if (reported.insert(line).second) Log::Warning(line);
}

} // namespace

SkeletonAnimation::SkeletonAnimation() { EnsureAnimationPhase(); }

SkeletonAnimation::~SkeletonAnimation() { Live().Remove(this); }

void SkeletonAnimation::TickAll(float dt) {
    Live().ForEach([dt](SkeletonAnimation* s) {
        if (s->_enabledNow) s->Advance(dt);
    });
}

void SkeletonAnimation::Awake() {}

void SkeletonAnimation::OnEnable() {
    _enabledNow = true;
    Live().Add(this);
    // Binding and posing here makes the current animation visible at once, without waiting for the
    // next tick. Tracks are kept while disabled, so playback resumes where it stopped.
    EnsureBound();
    ApplyPose();
}

void SkeletonAnimation::OnDisable() {
    _enabledNow = false;
    Live().Remove(this);
}

void SkeletonAnimation::OnDestroy() {
    // The object is going: its entries end without callbacks.
    _tracks.clear();
    _free.clear();
}

void SkeletonAnimation::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The rig points into the old controller's clips and the entries hold indexes into its states,
    // so neither can be kept. The entries go without End callbacks.
    _rig.Clear();
    _tracks.clear();
    ++_serial;
    if (_enabledNow) EnsureBound();
}

void SkeletonAnimation::EnsureBound() {
    if (_rig.Bound() || !_controller) return;
    std::vector<const AnimationClip*> clips;
    clips.reserve(_controller->States.size());
    // Clips are listed in state order, so an entry's Animation index is also the clip index that
    // ApplyPose gives to the rig.
    for (const auto& s : _controller->States) clips.push_back(s.Clip.get());
    _rig.Bind(*Owner(), clips);
}

void SkeletonAnimation::Rebind() {
    // Rest values must be restored before the rig is cleared; otherwise the new binding would
    // record the animated values as rest.
    _rig.ResetToRest();
    _rig.Clear();
    EnsureBound();
    ApplyPose();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return _controller && _controller->FindState(name) >= 0;
}

// Creates missing tracks up to the index and treats a negative index as 0. The reference is good
// only until _tracks next grows.
SkeletonAnimation::TrackState& SkeletonAnimation::Track(int track) {
    std::size_t index = track > 0 ? static_cast<std::size_t>(track) : 0;
    if (_tracks.size() <= index) _tracks.resize(index + 1);
    return _tracks[index];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::NewEntry(int track, std::string_view name, bool loop) {
    std::unique_ptr<TrackEntry> entry;
    if (!_free.empty()) {
        entry = std::move(_free.back());
        _free.pop_back();
    } else {
        entry = std::make_unique<TrackEntry>();
    }
    // A reused entry still holds its last run's values, so each of these is set again. Complete
    // and End are already empty, because Recycle clears them.
    entry->Track = track;
    entry->Name.assign(name);
    entry->Animation = _controller ? _controller->FindState(name) : -1;
    entry->Loop = loop;
    entry->Delay = 0;
    entry->TrackTime = 0;
    entry->_time = 0;
    entry->TimeScale = 1.0f;
    entry->_started = false;
    entry->_loopsDone = 0;
    // An unknown animation gets length 0, which AdvanceTrack treats as complete on its first step.
    entry->_length =
        entry->Animation >= 0 ? _controller->States[static_cast<std::size_t>(entry->Animation)].Clip->Length : 0.0f;
    if (entry->Animation < 0)
        Report("skeleton animation on \"" + Owner()->Name() + "\": no animation \"" + std::string(name) + "\"");
    return entry;
}

void SkeletonAnimation::Recycle(std::unique_ptr<TrackEntry> entry) {
    // An entry ended inside a pass may still be in the middle of its own callbacks.
    if (_advancing > 0) {
        _retired.push_back(std::move(entry));
        return;
    }
    entry->Complete = nullptr;
    entry->End = nullptr;
    _free.push_back(std::move(entry));
}

void SkeletonAnimation::EndEntry(std::unique_ptr<TrackEntry> entry) {
    // Either callback may destroy the object. After that no member may be touched, so the entry is
    // simply freed on return instead of being recycled.
    Ref<GameObject> owner(Owner());
    if (entry->End) entry->End(*entry);
    if (owner) End.Invoke(*entry);
    if (owner) Recycle(std::move(entry));
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    TrackState& ts = Track(track);
    std::unique_ptr<TrackEntry> old = std::move(ts.Current);
    // Queued entries never started playing, so they are recycled without End.
    for (auto& queued : ts.Queue) Recycle(std::move(queued));
    ts.Queue.clear();
    // The new entry is in place before the old one's End runs, so a callback that asks for the
    // current entry sees the new one.
    ts.Current = NewEntry(track, name, loop);
    TrackEntry& entry = *ts.Current;
    ++_serial;
    if (old) EndEntry(std::move(old));
    if (_enabledNow) ApplyPose();
    return entry;
}

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackState& ts = Track(track);
    std::unique_ptr<TrackEntry> entry = NewEntry(track, name, loop);
    TrackEntry& ref = *entry;
    if (!ts.Current) {
        // An empty track: it waits out the delay, then plays.
        entry->TrackTime = -std::max(0.0f, delay);
        entry->_time = entry->TrackTime;
        ts.Current = std::move(entry);
        ++_serial;
        return ref;
    }
    const TrackEntry& previous = ts.Queue.empty() ? *ts.Current : *ts.Queue.back();
    // Delay counts from the start of the entry before it in line. After a clip of length 1, a
    // delay of -0.2 gives 0.8, a delay of 0 gives 1, and a delay of -3 is held at 0.
    entry->Delay = delay > 0 ? delay : std::max(0.0f, previous._length + delay);
    ts.Queue.push_back(std::move(entry));
    return ref;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].Current.get();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return;
    TrackState& ts = _tracks[static_cast<std::size_t>(track)];
    for (auto& queued : ts.Queue) Recycle(std::move(queued));
    ts.Queue.clear();
    std::unique_ptr<TrackEntry> old = std::move(ts.Current);
    ++_serial;
    if (old) EndEntry(std::move(old));
    if (_enabledNow) ApplyPose();
}

void SkeletonAnimation::ClearTracks() {
    for (std::size_t i = 0; i < _tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

void SkeletonAnimation::Advance(float seconds) {
    EnsureBound();
    Ref<GameObject> owner(Owner());
    // A callback may call Advance again, so this is a depth count, and only the outermost pass
    // recycles the retired entries.
    ++_advancing;
    bool whole = true;
    for (std::size_t t = 0; t < _tracks.size() && whole; ++t) whole = AdvanceTrack(t, seconds);
    if (!owner) return;
    if (--_advancing == 0)
        while (!_retired.empty()) {
            std::unique_ptr<TrackEntry> entry = std::move(_retired.back());
            _retired.pop_back();
            Recycle(std::move(entry));
        }
    if (whole) ApplyPose();
}

bool SkeletonAnimation::AdvanceTrack(std::size_t track, float seconds) {
    Ref<GameObject> owner(Owner());
    unsigned serial = _serial;
    TrackEntry* cur = _tracks[track].Current.get();
    if (!cur) return true;
    double from = cur->_time;
    // A negative entry TimeScale counts as 0, so it pauses the entry instead of running it
    // backwards.
    double to = from + static_cast<double>(seconds) * _timeScale * std::max(0.0f, cur->TimeScale);
    cur->_time = to;
    cur->TrackTime = static_cast<float>(to);
    if (to < 0) return true; // still waiting out its delay
    // The first step also accepts events lying exactly at its start, so an event at time 0 fires.
    // Later steps exclude their start, because the step before already covered it.
    bool includeFrom = !cur->_started;
    if (!cur->_started) {
        cur->_started = true;
        from = 0;
    }
    const double length = cur->_length;
    // Events of the clip, each loop.
    if (cur->Animation >= 0 && length > 0) {
        const AnimationClip& clip = *_controller->States[static_cast<std::size_t>(cur->Animation)].Clip;
        // Each loop touched by this step is searched. With length 1 and a step from 0.9 to 2.1,
        // loops 0 to 2 are visited, and an event at 0.5 fires only at 1.5.
        long long firstLoop = cur->Loop ? static_cast<long long>(std::floor(from / length)) : 0;
        long long lastLoop = cur->Loop ? static_cast<long long>(std::floor(to / length)) : 0;
        for (long long k = firstLoop; k <= lastLoop && !clip.Events.empty(); ++k) {
            for (const AnimationEventKey& e : clip.Events) {
                double at = static_cast<double>(k) * length + e.Time;
                if (!(at > from || (includeFrom && at == from)) || at > to) continue;
                AnimationEvents::Send(*Owner(), e.Id);
                if (!owner || _serial != serial) return false;
            }
        }
    }
    // Completion: once per loop reached (an empty or unknown animation completes at once).
    long long reached = 0;
    if (length <= 0)
        reached = 1;
    else if (cur->Loop)
        reached = static_cast<long long>(std::floor(to / length));
    else
        reached = to >= length ? 1 : 0;
    // A long step can complete several loops: with length 1, reaching 2.3 from the start fires
    // twice. The count goes up before the callbacks, so a nested Advance does not report the same
    // loop again.
    while (cur->_loopsDone < reached) {
        ++cur->_loopsDone;
        if (cur->Complete) cur->Complete(*cur);
        if (!owner) return false;
        // The entry stays whole until the pass ends, even when its callback replaced it.
        Complete.Invoke(*cur);
        if (!owner || _serial != serial) return false;
    }
    // The next queued entry takes over once its delay has passed on this one.
    TrackState& ts = _tracks[track];
    // Delay is compared with unwrapped time, so a looping entry of length 1 with a follower at 2.5
    // is replaced during its third loop. Completion was handled above, so Complete comes before
    // End.
    if (!ts.Queue.empty() && ts.Queue.front()->Delay <= cur->_time) {
        std::unique_ptr<TrackEntry> next = std::move(ts.Queue.front());
        ts.Queue.erase(ts.Queue.begin());
        std::unique_ptr<TrackEntry> old = std::move(ts.Current);
        ts.Current = std::move(next);
        ++_serial;
        EndEntry(std::move(old));
        if (!owner) return false;
        // The new entry starts on the next frame with its events at 0.
        _tracks[track].Current->TrackTime = 0;
        _tracks[track].Current->_time = 0;
    }
    return true;
}

void SkeletonAnimation::ApplyPose() {
    if (!_rig.Bound()) return;
    // Starting from rest clears what an ended or replaced animation left behind. Tracks then apply
    // in rising order, so a higher one overwrites the properties it shares with a lower one.
    _rig.ResetToRest();
    for (const TrackState& ts : _tracks) {
        const TrackEntry* cur = ts.Current.get();
        if (!cur || cur->Animation < 0 || cur->TrackTime < 0) continue;
        double length = cur->_length;
        double t = cur->_time;
        if (cur->Loop && length > 0) {
            t = std::fmod(t, length);
            // An exact multiple of the length shows the last frame, not the first: with length 1,
            // a time of 2.0 samples at 1.0, while 2.3 samples at 0.3.
            if (t == 0.0 && cur->_time > 0) t = length;
        } else {
            t = std::min(t, length);
        }
        _rig.Apply(cur->Animation, static_cast<float>(t));
    }
}

} // namespace Engine
