#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AudioSource;

// A clip's decoded samples, or the open stream of a streamed clip, as the device keeps them
// (defined by the backend).
struct SoundSamples;
struct FreeSoundSamples {
    void operator()(SoundSamples* samples) const;
};
using SoundSamplesPtr = std::unique_ptr<SoundSamples, FreeSoundSamples>;

// The sound output. Until Open() succeeds it is silent: sources keep their time, looping and
// playing state by the clock, and SDL audio is never touched (headless runs). Implemented by
// the SDL backend (engine/Backends/Sdl/SdlAudioDevice.cpp, with SDL_mixer).
class AudioDevice {
public:
    // Opens SDL_mixer on the default output; with no sound device, on SDL's silent dummy driver
    // (one warning line: "no sound device: playing silently"; ALSA's own error printing is kept
    // quiet). False (logged) when not even that opens; the device then stays silent.
    static bool Open();
    static void Close();
    static bool IsSilent();
    // Changes each time a device is opened, so clips decoded for an old one decode again.
    static unsigned Generation();

    // Names of the clips playing now, once per playing source, in the order the sources were
    // made. On a real device a clip counts only while SDL_mixer reports its channel playing.
    static std::vector<std::string> PlayingClips();

    // Engine: mixer channels lent to sources, and the sources alive.
    static int AcquireChannel(const AudioSource* owner);
    static void ReleaseChannel(int channel, const AudioSource* owner);
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);

    // Engine: what clips and sources ask of an open device. Decode reads a sound file whole, or
    // for a streamed clip only opens it (null with the reason when it cannot); Seconds is the samples' length at the
    // device's format (nothing when the device does not say); Tail is the part after `offset` seconds, sharing the
    // samples (null when nothing is skipped or nothing is left).
    static SoundSamplesPtr Decode(const std::filesystem::path& file, bool streamed, std::string& error);
    static std::optional<double> Seconds(const SoundSamples& samples);
    static SoundSamplesPtr Tail(const SoundSamples& samples, double offset);
    // Plays samples on a channel lent by AcquireChannel, looping forever or once.
    static void Play(int channel, SoundSamples& samples, bool loop);
    static bool ChannelPlaying(int channel);
    // 0..1.
    static void SetChannelVolume(int channel, float volume);

    // Engine: the one music stream (SDL_mixer plays one at a time). Playing takes it from
    // whichever source had it, which then stops playing; the others ask for their own source.
    static bool PlayMusic(const AudioSource* owner, SoundSamples& stream, bool loop, double offset, float volume);
    static bool MusicPlaying(const AudioSource* owner);
    static void StopMusic(const AudioSource* owner);
    static void SetMusicVolume(const AudioSource* owner, float volume);
};

} // namespace Engine
