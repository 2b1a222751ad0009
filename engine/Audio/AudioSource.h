#pragma once

#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Component.h"

#include <memory>

namespace Engine {

class AudioClip;

// Plays a clip on its object. Time runs on the unscaled clock (real seconds in a window, the
// fixed step headless), so a silent device reports the same time, looping and playing state a
// real one would.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    // Clamped to 0..1; applies at once to a playing sound.
    void SetVolume(float volume);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from the play position (Time()), or from 0 after it ended.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Play position in seconds; setting it while playing jumps there.
    double Time() const;
    void SetTime(double seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    double Now() const;
    void StartChannel(double offset);
    void StopChannel();
    void ApplyVolume();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnAwake = false;
    bool _playing = false;
    double _startedAt = 0; // clock time at which position 0 played
    double _position = 0;  // kept while stopped
    int _channel = -1;
    bool _streaming = false;  // holds the device's music stream (a streamed clip)
    SoundSamplesPtr _partial; // the rest of the clip after a jump, on a real device
    bool _partialPass = false;
};

} // namespace Engine
