#pragma once

#include "engine/Animation/RigPose.h"
#include "engine/Core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;

// Plays the states of an AnimatorController on the part rig under its object: each clip curve
// writes a child transform or SpriteRenderer found by its path ("Body/ArmR"; "" the object
// itself). Paths are resolved when the controller is set or the animator is rebound, never
// while playing.
//
// Timing: every animator advances once per frame, after routines and tweens and before
// LateUpdate, by the frame's game time x Speed() x the state's speed (x its speed parameter).
// A clip event fires when the playhead passes its time (an event at 0 fires when the state is
// entered); a looping clip fires its events again each loop. Events call AnimationEvents
// handlers on the components of this object. A handler may Play another state: the rest of the
// old clip's events in that frame are dropped.
//
// State changes cut over at once (no blending). Entering a state first puts every property any
// clip of the controller animates back to its rest value (the value it had when the animator
// was bound), then samples the new clip at its start, so parts a state does not animate rest.
//
// Disabled (or on an inactive object) it does not advance; when enabled again it starts over in
// its default state, unless Play was called while it was disabled.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Binds to the rig and enters the default state. Null stops animating.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    // Enters a state. Play of the state already playing keeps it running, except a one-shot
    // clip that has ended, which starts again. An unknown name is logged once and ignored.
    void Play(std::string_view state);
    // Enters a state at a normalized time (0 start, 1 end), also when it is the current one.
    void Play(std::string_view state, float normalizedTime);
    bool HasState(std::string_view state) const;

    // Float parameters (a state's speed may follow one). Unknown names are logged once.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // The same by index (AnimatorController::FindParameter), for callers that set every frame.
    void SetFloat(int index, float value);

    // Multiplies the advance of every state; 0 freezes the pose and its events. Never negative.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }

    // Re-resolves the rig (after parts were added or renamed), puts every animated property back
    // to its rest value and enters the default state at its start.
    void Rebind();
    // Moves the current state on by seconds now (0 applies the current pose), with events.
    void Advance(float seconds);

    // The current state: its name ("" with none), whether it is the one named, its time.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const;
    // Seconds into the current loop of the clip / the clip's length (keeps growing past 1 for
    // a looping clip: 2.5 is half way through the third loop).
    float NormalizedTime() const;
    float StateTime() const { return static_cast<float>(_time); }
    float CurrentClipLength() const;
    // A state is playing and (for a one-shot clip) has not reached its end.
    bool IsPlaying() const;

    // Engine: advances every enabled animator (the animation phase of a frame).
    static void TickAll(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureBound();
    void Enter(int state, double time);
    void ApplyPose();
    void FireEvents(double from, double to, bool includeFrom, unsigned serial);
    void ReportUnknown(std::string_view what, std::string_view name) const;

    std::shared_ptr<const AnimatorController> _controller;
    RigPose _rig;
    std::vector<float> _parameters;
    int _state = -1;
    double _time = 0.0; // seconds into the state (not wrapped)
    float _speed = 1.0f;
    bool _enabledNow = false;
    bool _playedWhileDisabled = false;
    bool _pendingStart = false; // events at the entry time are still to fire
    unsigned _serial = 0;       // counts state entries, so a handler's Play is noticed
};

} // namespace Engine
