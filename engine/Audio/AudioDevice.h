#pragma once

#include <string>
#include <vector>

namespace Engine {

class AudioSource;

// The sound output. Until Open() succeeds it is silent: sources keep their time, looping and
// playing state by the clock, and SDL audio is never touched (headless runs).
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
};

} // namespace Engine
