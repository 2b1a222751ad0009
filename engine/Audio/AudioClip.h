#pragma once

#include "engine/Audio/AudioDevice.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A sound: "Sounds/SFX_Attack" (.wav, or .ogg when a device is open). Its length is read from
// the WAV header, so a silent device (headless) knows how long it plays without decoding it;
// the samples are decoded by the device (SDL_mixer) when the clip first plays on a real one.
// A streamed clip (long music) is never decoded whole: the device reads it from the file as it
// plays, one streamed clip at a time.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, double seconds);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // Length in seconds (0 when unknown: an .ogg file on a silent device).
    double Length() const { return _seconds; }
    bool Streamed() const { return _streamed; }
    // Set before the clip plays; a change lets go of what the device holds for the clip.
    void SetStreamed(bool streamed);

    // The decoded samples; null on a silent device or when the file cannot be decoded.
    SoundSamples* Samples();

    static std::shared_ptr<AudioClip> LoadFromStore(const std::string& path);
    // Throws ResourceError when a .wav file is not readable PCM WAV.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, const std::string& name);
    // Length of a WAV file from its header; throws ResourceError naming what is wrong.
    static double WavLength(const std::string& bytes, const std::string& fileName);

private:
    std::string _name;
    std::filesystem::path _file;
    double _seconds = 0;
    SoundSamplesPtr _samples;
    bool _decodeFailed = false;
    bool _streamed = false;
    unsigned _deviceGeneration = 0;
};

} // namespace Engine
