#include "engine/Audio/AudioDevice.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Engine {

namespace {

struct DeviceState {
    bool open = false;
    bool ownsAudio = false;
    unsigned generation = 0;
    std::vector<const AudioSource*> channels; // owner of each mixer channel, null when free
    std::vector<AudioSource*> sources;
};

// Never destroyed: sources still unregister while the world is torn down at exit.
DeviceState& State() {
    static auto* state = new DeviceState;
    return *state;
}

} // namespace

bool AudioDevice::Open() {
    auto& s = State();
    if (s.open) return true;
    static bool closesWithTheApplication = [] {
        // The backend may quit SDL as it shuts down; the mixer must be closed before that.
        FrameHooks::Add(FramePhase::Shutdown, [] { AudioDevice::Close(); });
        return true;
    }();
    (void)closesWithTheApplication;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no sound: ") + SDL_GetError());
            return false;
        }
        s.ownsAudio = true;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.ownsAudio = false;
        return false;
    }
    Mix_AllocateChannels(16);
    s.channels.assign(16, nullptr);
    s.open = true;
    ++s.generation;
    Log::Info(std::string("sound output open (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void AudioDevice::Close() {
    auto& s = State();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudio = false;
    s.open = false;
    s.channels.clear();
}

bool AudioDevice::IsSilent() { return !State().open; }

unsigned AudioDevice::Generation() { return State().generation; }

std::vector<std::string> AudioDevice::PlayingClips() {
    std::vector<std::string> names;
    for (AudioSource* source : State().sources)
        if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->Name());
    return names;
}

int AudioDevice::AcquireChannel(const AudioSource* owner) {
    auto& s = State();
    if (!s.open) return -1;
    auto free = std::find(s.channels.begin(), s.channels.end(), nullptr);
    if (free == s.channels.end()) {
        size_t grown = s.channels.size() + 16;
        Mix_AllocateChannels(static_cast<int>(grown));
        s.channels.resize(grown, nullptr);
        free = s.channels.begin() + static_cast<long>(grown - 16);
    }
    *free = owner;
    return static_cast<int>(free - s.channels.begin());
}

void AudioDevice::ReleaseChannel(int channel, const AudioSource* owner) {
    auto& s = State();
    if (channel < 0 || channel >= static_cast<int>(s.channels.size()) || s.channels[channel] != owner) return;
    Mix_HaltChannel(channel);
    s.channels[channel] = nullptr;
}

void AudioDevice::Register(AudioSource* source) { State().sources.push_back(source); }

void AudioDevice::Unregister(AudioSource* source) { std::erase(State().sources, source); }

} // namespace Engine
