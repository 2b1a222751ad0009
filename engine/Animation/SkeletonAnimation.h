#pragma once

#include "engine/Animation/RigPose.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController;
class SkeletonAnimation;

// One animation set or queued on a track. Owned by the track: valid until it ends (replaced,
// cleared, or its object goes), so set its callbacks right after SetAnimation/AddAnimation and
// keep no pointer to it beyond that.
struct TrackEntry {
    int Track = 0;
    int Animation = -1; // index into the controller's states
    std::string Name;
    bool Loop = false;
    float Delay = 0;     // seconds after the previous entry started (queued entries)
    float TrackTime = 0; // seconds since it started playing
    float TimeScale = 1.0f;
    // Each time the animation reaches its end (once per loop for a looping entry).
    std::function<void(TrackEntry&)> Complete;
    // When it stops being played (replaced, cleared, or the next queued entry took over).
    std::function<void(TrackEntry&)> End;

    float AnimationLength() const { return _length; }

private:
    friend class SkeletonAnimation;
    float _length = 1.0f;
    double _time = 0; // TrackTime without rounding
    bool _started = false;
    long long _loopsDone = 0;
};

// Animations on tracks, for characters and effects made of parts (the same rigs, clips and
// controller files as Animator: a controller's states are the animation names). Each track
// plays one entry at a time and may queue more; higher tracks are applied over lower ones.
// Clip events call AnimationEvents handlers on this object's components like an Animator's.
//
//     auto& e = skeleton->SetAnimation(0, "01Start", false);
//     e.Complete = [this](Engine::TrackEntry&) { ... };
//     skeleton->AddAnimation(0, "1Active", true, 0);
//
// Advances once per frame with the animators. Callbacks (Complete, End, the state's events) run
// inside that pass; they may set, add or clear animations, or destroy the object.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    bool HasAnimation(std::string_view name) const;

    // Plays name on the track at once, replacing what it played and dropping its queue. An
    // unknown name is logged and plays nothing (the returned entry still takes callbacks and
    // completes at once, so waiting code is not left hanging).
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // Queues name after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: when that entry's animation first ends, plus delay. On an empty track it
    // starts after delay seconds.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay);
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();

    // Every track's Complete and End, after the entry's own callbacks.
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> End;

    // Multiplies every track's advance; 0 freezes. Never negative.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }

    // Re-resolves the rig and puts every animated property back to rest.
    void Rebind();
    // Moves every track on by seconds now, with callbacks (0 applies the current pose).
    void Advance(float seconds);

    // Engine: advances every enabled skeleton animation (the animation phase of a frame).
    static void TickAll(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct TrackState {
        std::unique_ptr<TrackEntry> Current;
        std::vector<std::unique_ptr<TrackEntry>> Queue;
    };
    TrackState& Track(int track);
    std::unique_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop);
    void Recycle(std::unique_ptr<TrackEntry> entry);
    // Calls End (the entry's, then the event) and recycles it.
    void EndEntry(std::unique_ptr<TrackEntry> entry);
    // False when a callback changed the tracks (or took the object) and the pass must stop.
    bool AdvanceTrack(std::size_t track, float seconds);
    void EnsureBound();
    void ApplyPose();

    std::shared_ptr<const AnimatorController> _controller;
    RigPose _rig;
    std::vector<TrackState> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _free;    // ended entries kept for reuse
    std::vector<std::unique_ptr<TrackEntry>> _retired; // ended during a pass: reused after it
    int _advancing = 0;
    float _timeScale = 1.0f;
    bool _enabledNow = false;
    unsigned _serial = 0; // counts changes to any track, so callbacks' changes are noticed
};

} // namespace Engine
