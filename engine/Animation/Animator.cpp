/*
 * Moves a playhead through the clips of a controller's states, poses the rig from it and sends the
 * clip events it passes. Once a frame TickAll calls Advance on the live animators; Advance moves
 * _time, ApplyPose writes the pose, FireEvents sends the events, and a finished one-shot clip may
 * hand its remaining time to a next state. States are entered only through Enter, which bumps
 * _serial so that code calling handlers can tell. Enter poses the rig at once, so its callers run
 * EnsureBound first.
 */
#include "engine/Animation/Animator.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/AnimationPhase.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/TickList.h"
#include "engine/Core/Time.h"

#include <cmath>
#include <set>

namespace Engine {

namespace {

// Never destroyed: animators still leave while the world is torn down at exit.
TickList<Animator>& Live() {
    static auto* list = new TickList<Animator>;
    return *list;
}

} // namespace

// The flag makes the hook go in once, however many components ask. Animators and skeleton
// animations get the same dt, in that order.
void EnsureAnimationPhase() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FramePhase::AfterTweens, [] {
        float dt = Time::DeltaTime();
        Animator::TickAll(dt);
        SkeletonAnimation::TickAll(dt);
    });
}

Animator::Animator() { EnsureAnimationPhase(); }

// Leaves the list here too, so that TickAll cannot meet a dead pointer if OnDisable did not run.
Animator::~Animator() { Live().Remove(this); }

void Animator::TickAll(float dt) {
    Live().ForEach([dt](Animator* a) {
        // An event handler of one animator may disable another during this walk; the flag keeps
        // that one from advancing.
        if (a->_enabledNow) a->Advance(dt);
    });
}

void Animator::Awake() {}

void Animator::OnEnable() {
    _enabledNow = true;
    Live().Add(this);
    if (!_controller) return;
    EnsureBound();
    // A state chosen by Play while disabled is kept. The _state test covers a SetController that
    // came after that Play: it resets _state to -1 but leaves the flag set, so the default state
    // is entered.
    if (!_playedWhileDisabled || _state < 0) Enter(_controller->DefaultState, 0.0);
    _playedWhileDisabled = false;
}

void Animator::OnDisable() {
    _enabledNow = false;
    _playedWhileDisabled = false;
    Live().Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _rig.Clear();
    _state = -1;
    _time = 0;
    _parameters.clear();
    if (!_controller) return;
    // Same order as the controller's Parameters, so an index from FindParameter is valid in both.
    // Values set under an earlier controller are lost.
    for (const auto& p : _controller->Parameters) _parameters.push_back(p.Default);
    // Bound once the whole rig exists: a template attaches its children's renderers after this.
    if (_enabledNow) {
        EnsureBound();
        Enter(_controller->DefaultState, 0.0);
    }
}

void Animator::EnsureBound() {
    if (_rig.Bound() || !_controller) return;
    std::vector<const AnimationClip*> clips;
    clips.reserve(_controller->States.size());
    // One clip per state, in state order: ApplyPose passes _state to the rig as the clip index.
    for (const auto& s : _controller->States) clips.push_back(s.Clip.get());
    _rig.Bind(*Owner(), clips);
}

void Animator::Rebind() {
    if (!_controller) return;
    // Must come before Clear and the new binding. Binding takes the current values as rest values,
    // so a part caught in mid-motion would otherwise keep that pose as its rest.
    _rig.ResetToRest();
    _rig.Clear();
    EnsureBound();
    Enter(_controller->DefaultState, 0.0);
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) const {
    static std::set<std::string> reported;
    std::string line =
        "animator on \"" + Owner()->Name() + "\": no " + std::string(what) + " \"" + std::string(name) + "\"";
    // The set is shared by all animators and holds the whole line, so two objects with the same
    // name give one warning between them.
    if (reported.insert(line).second) Log::Warning(line);
}

bool Animator::HasState(std::string_view state) const { return _controller && _controller->FindState(state) >= 0; }

void Animator::Play(std::string_view state) {
    if (!_controller) {
        ReportUnknown("controller for state", state);
        return;
    }
    int index = _controller->FindState(state);
    if (index < 0) {
        ReportUnknown("state", state);
        return;
    }
    // Set before the early return below, so that asking for the state already current also counts
    // and OnEnable does not replace it with the default.
    if (!_enabledNow) _playedWhileDisabled = true;
    if (index == _state && IsPlaying()) return;
    EnsureBound();
    Enter(index, 0.0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!_controller) {
        ReportUnknown("controller for state", state);
        return;
    }
    int index = _controller->FindState(state);
    if (index < 0) {
        ReportUnknown("state", state);
        return;
    }
    if (!_enabledNow) _playedWhileDisabled = true;
    EnsureBound();
    float length = _controller->States[static_cast<std::size_t>(index)].Clip->Length;
    // Negative times become 0. For a 2 s clip, 0.25 enters at 0.5 s; events before that point are
    // skipped, while one exactly at 0.5 fires on the next Advance.
    Enter(index, static_cast<double>(std::max(0.0f, normalizedTime)) * length);
}

void Animator::SetFloat(std::string_view name, float value) {
    int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0) {
        ReportUnknown("parameter", name);
        return;
    }
    SetFloat(index, value);
}

void Animator::SetFloat(int index, float value) {
    // An index out of range, such as the -1 of a failed FindParameter, is ignored without a log.
    if (index >= 0 && index < static_cast<int>(_parameters.size()))
        _parameters[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int index = _controller ? _controller->FindParameter(name) : -1;
    return index < 0 ? 0.0f : _parameters[static_cast<std::size_t>(index)];
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _state < 0 ? none : _controller->States[static_cast<std::size_t>(_state)].Name;
}

bool Animator::IsInState(std::string_view state) const { return _state >= 0 && CurrentState() == state; }

float Animator::CurrentClipLength() const {
    return _state < 0 ? 0.0f : _controller->States[static_cast<std::size_t>(_state)].Clip->Length;
}

float Animator::NormalizedTime() const {
    float length = CurrentClipLength();
    // _time is not wrapped, so a looping 2 s clip at 5 s gives 2.5.
    return length > 0 ? static_cast<float>(_time / length) : 0.0f;
}

bool Animator::IsPlaying() const {
    if (_state < 0) return false;
    const AnimationClip& clip = *_controller->States[static_cast<std::size_t>(_state)].Clip;
    // Advance stops a one-shot clip at exactly Length, so the strict comparison turns false on its
    // last frame.
    return clip.Loop || _time < clip.Length;
}

void Animator::Enter(int state, double time) {
    if (!_controller || state < 0) return;
    _state = state;
    const AnimationClip& clip = *_controller->States[static_cast<std::size_t>(state)].Clip;
    // A one-shot clip cannot start past its end; a looping one keeps the full time, and ApplyPose
    // wraps it.
    _time = clip.Loop ? time : std::min(time, static_cast<double>(clip.Length));
    // Counts re-entry of the same state as well, which a comparison of _state would miss.
    ++_serial;
    _pendingStart = true;
    _rig.ResetToRest();
    ApplyPose();
}

void Animator::ApplyPose() {
    if (_state < 0) return;
    const AnimationClip& clip = *_controller->States[static_cast<std::size_t>(_state)].Clip;
    double local = _time;
    if (clip.Loop) {
        // For a 2 s clip, 3.5 s samples at 1.5 s, while 4 s gives 0 and is turned into 2 s below.
        local = std::fmod(_time, static_cast<double>(clip.Length));
        // A whole number of loops shows the last frame, not the first, so an exact end reads right.
        if (local == 0.0 && _time > 0.0) local = clip.Length;
    }
    _rig.Apply(_state, static_cast<float>(local));
}

// Sends the events in the span after from, up to and including to. The next step starts at this
// to, so an event on the boundary fires once; includeFrom adds those exactly at the entry time.
void Animator::FireEvents(double from, double to, bool includeFrom, unsigned serial) {
    const AnimationClip& clip = *_controller->States[static_cast<std::size_t>(_state)].Clip;
    if (clip.Events.empty()) return;
    const double length = clip.Length;
    long long firstLoop = clip.Loop ? static_cast<long long>(std::floor(from / length)) : 0;
    long long lastLoop = clip.Loop ? static_cast<long long>(std::floor(to / length)) : 0;
    Ref<GameObject> owner(Owner());
    for (long long k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEventKey& e : clip.Events) {
            // Event times are laid out on the unwrapped time line. With a looping 1 s clip, an
            // event at 0.25 and a step from 0.9 to 2.3, k runs 0 to 2: 0.25 is already past, 1.25
            // and 2.25 fire.
            double at = static_cast<double>(k) * length + e.Time;
            bool passed = at > from || (includeFrom && at == from);
            if (!passed || at > to) continue;
            AnimationEvents::Send(*Owner(), e.Id);
            // The handler played another state, disabled or destroyed us: the rest is void.
            if (!owner || _serial != serial || !_enabledNow) return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    EnsureBound();
    if (_state < 0) Enter(_controller->DefaultState, 0.0);
    // A state with a next state may hand over several times in one long step; a few suffice.
    for (int handovers = 0; handovers < 8; ++handovers) {
        const AnimatorState& state = _controller->States[static_cast<std::size_t>(_state)];
        const AnimationClip& clip = *state.Clip;
        float rate = state.Speed * _speed;
        if (state.SpeedParameterIndex >= 0) rate *= _parameters[static_cast<std::size_t>(state.SpeedParameterIndex)];
        double from = _time;
        // A negative speed parameter can make rate negative; time then stands still instead of
        // running back.
        double to = from + static_cast<double>(seconds) * std::max(0.0f, rate);
        double leftover = 0;
        if (!clip.Loop && to > clip.Length) {
            // Turned back into unscaled seconds, because the next state has its own rate. From 0.9
            // in a 1 s clip, 0.3 s at rate 2 reaches 1.5; the 0.5 too much becomes 0.25 s.
            leftover = rate > 0 ? (to - clip.Length) / rate : 0;
            to = clip.Length;
        }
        bool includeFrom = _pendingStart;
        // Cleared before the events go out: a handler's Play sets it again for the state it
        // enters, and clearing it later would lose that state's start events.
        _pendingStart = false;
        unsigned serial = _serial;
        // Time and pose are up to date before any handler runs, so handlers see the rig as it is
        // at the end of this step.
        _time = to;
        ApplyPose();
        FireEvents(from, to, includeFrom, serial);
        if (_serial != serial || !_enabledNow) return;
        // Without a next state an ended clip holds its last frame: later steps start and stop at
        // Length, and no event lies after from.
        if (clip.Loop || _time < clip.Length || state.NextIndex < 0) return;
        Enter(state.NextIndex, 0.0);
        // With nothing left over, the next pass still runs with 0 seconds and fires the new
        // state's events at its start. After the eighth handover the rest of the time is dropped.
        seconds = static_cast<float>(leftover);
    }
}

} // namespace Engine
