#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource() { AudioDevice::Register(this); }

AudioSource::~AudioSource() {
    StopChannel();
    AudioDevice::Unregister(this);
}

double AudioSource::Now() const { return Time::UnscaledNow(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    if (_playing && IsPlaying()) {
        // Keep the position; the channel restarts with the new loop setting.
        double at = Time();
        _loop = loop;
        StopChannel();
        _startedAt = Now() - at;
        StartChannel(at);
        return;
    }
    _loop = loop;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (_streaming) AudioDevice::SetMusicVolume(this, _volume);
    if (_channel >= 0) AudioDevice::SetChannelVolume(_channel, _volume);
}

void AudioSource::Play() {
    if (!_clip) return;
    double offset = _position;
    if (_playing && IsPlaying()) offset = 0; // Play while playing restarts, like a fresh start of the clip
    if (offset >= _clip->Length()) offset = 0;
    StopChannel();
    _playing = true;
    _position = 0;
    _startedAt = Now() - offset;
    StartChannel(offset);
}

void AudioSource::Stop() {
    StopChannel();
    _playing = false;
    _position = 0;
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !_clip) return false;
    // A microsecond of slack, so a clip ends in the frame its length is reached even when the
    // clock's sum of steps falls a hair short.
    double elapsed = Now() - _startedAt + 1e-6;
    if (!_loop && elapsed >= _clip->Length()) return false;
    if (_streaming) return AudioDevice::MusicPlaying(this);
    if (_channel >= 0 && !_partialPass) return AudioDevice::ChannelPlaying(_channel);
    return true;
}

double AudioSource::Time() const {
    if (!_clip) return 0;
    if (!_playing) return _position;
    if (!IsPlaying()) return 0;
    double elapsed = Now() - _startedAt;
    double length = _clip->Length();
    if (_loop && length > 0) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

void AudioSource::SetTime(double seconds) {
    double length = _clip ? _clip->Length() : 0;
    seconds = std::clamp(seconds, 0.0, std::max(0.0, length));
    if (_playing && IsPlaying()) {
        StopChannel();
        _startedAt = Now() - seconds;
        StartChannel(seconds);
    } else {
        _playing = false;
        _position = seconds;
    }
}

void AudioSource::StartChannel(double offset) {
    SoundSamples* samples = _clip ? _clip->Samples() : nullptr;
    if (!samples) return; // silent: the clock alone keeps the state
    if (_clip->Streamed()) {
        // The stream seeks to the offset itself and loops the whole clip after it.
        _streaming = AudioDevice::PlayMusic(this, *samples, _loop, offset, _volume);
        return;
    }
    _channel = AudioDevice::AcquireChannel(this);
    if (_channel < 0) return;
    ApplyVolume();
    // The rest of the clip after the offset; the full clip loops after it.
    _partial = AudioDevice::Tail(*samples, offset);
    _partialPass = _partial != nullptr;
    if (_partial) {
        AudioDevice::Play(_channel, *_partial, false);
        return;
    }
    AudioDevice::Play(_channel, *samples, _loop);
}

void AudioSource::StopChannel() {
    if (_streaming) AudioDevice::StopMusic(this);
    _streaming = false;
    if (_channel >= 0) AudioDevice::ReleaseChannel(_channel, this);
    _channel = -1;
    _partial.reset();
    _partialPass = false;
}

void AudioSource::Start() {
    if (_playOnAwake && !_playing) Play();
}

// A pooled or re-shown object plays again each time it comes back (its first time is Start's,
// so a source set up in code right after AddComponent plays too).
void AudioSource::OnEnable() {
    if (_playOnAwake && !_playing && Started()) Play();
}

void AudioSource::Update() {
    if (!_playing) return;
    if (_partialPass && _channel >= 0 && !AudioDevice::ChannelPlaying(_channel)) {
        _partialPass = false;
        if (_loop) {
            if (SoundSamples* samples = _clip->Samples()) AudioDevice::Play(_channel, *samples, true);
            ApplyVolume();
        }
    }
    if (!IsPlaying()) {
        // Ended: the channel goes back to the pool for other sources.
        StopChannel();
        _playing = false;
        _position = 0;
    }
}

void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
