// The SDL side of AudioDevice (engine/Audio/AudioDevice.h): the sound output through SDL_mixer.
#include "engine/Audio/AudioDevice.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Backends/Sdl/SdlHandles.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace Engine {

// SDL_mixer's chunk of a clip's samples, or its music stream over the file (streamed clips).
struct SoundSamples {
    Sdl::Chunk Chunk;
    Sdl::Music Music;
};

void FreeSoundSamples::operator()(SoundSamples* samples) const { delete samples; }

namespace {

struct DeviceState {
    bool open = false;
    bool ownsAudio = false;
    bool forcedDummy = false; // the driver hint is ours until the device closes
    unsigned generation = 0;
    std::vector<const AudioSource*> channels; // owner of each mixer channel, null when free
    std::vector<AudioSource*> sources;
    const AudioSource* musicOwner = nullptr; // the source the music stream plays for
};

// Never destroyed: sources still unregister while the world is torn down at exit.
DeviceState& State() {
    static auto* state = new DeviceState;
    return *state;
}

#ifdef __linux__
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints its own errors to stderr (eight lines when there is no sound card) before SDL can
// say anything. Its error handler is process-wide, so set a silent one in the same library SDL
// loads; the game says what happened in its own one line.
void QuietAlsa() {
#ifdef __linux__
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return true; // SDL will not find it either
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(SilentAlsaError);
        return true; // the library stays loaded, so the handler stays set
    }();
    (void)done;
#endif
}

void ReleaseDriverHint() {
    auto& s = State();
    if (s.forcedDummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    s.forcedDummy = false;
}

// The audio part of SDL with the first driver that opens, or SDL's silent dummy driver.
bool OpenMixer(bool& silentDriver) {
    auto& s = State();
    silentDriver = false;
    for (bool dummy : {false, true}) {
        if (dummy) {
            if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            s.ownsAudio = false;
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            s.forcedDummy = true;
        }
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
            s.ownsAudio = true;
        }
        if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) == 0) {
            silentDriver = dummy;
            return true;
        }
    }
    if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudio = false;
    ReleaseDriverHint();
    return false;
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
    QuietAlsa();
    bool silentDriver = false;
    if (!OpenMixer(silentDriver)) {
        Log::Warning(std::string("no sound device: playing silently (") + Mix_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(16);
    s.channels.assign(16, nullptr);
    s.open = true;
    ++s.generation;
    if (silentDriver)
        Log::Warning("no sound device: playing silently");
    else
        Log::Info(std::string("sound output open (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void AudioDevice::Close() {
    auto& s = State();
    if (!s.open) return;
    Mix_HaltMusic();
    s.musicOwner = nullptr;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (s.ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudio = false;
    ReleaseDriverHint();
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

SoundSamplesPtr AudioDevice::Decode(const std::filesystem::path& file, bool streamed, std::string& error) {
    if (streamed) {
        // Only the headers are read now; the samples come from the file as the music plays.
        Sdl::Music music(Mix_LoadMUS(file.string().c_str()));
        if (!music) {
            error = Mix_GetError();
            return nullptr;
        }
        return SoundSamplesPtr(new SoundSamples{nullptr, std::move(music)});
    }
    Sdl::Chunk chunk(Mix_LoadWAV(file.string().c_str()));
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return SoundSamplesPtr(new SoundSamples{std::move(chunk), nullptr});
}

std::optional<double> AudioDevice::Seconds(const SoundSamples& samples) {
    if (samples.Music) {
        double seconds = Mix_MusicDuration(samples.Music.get());
        if (seconds > 0) return seconds;
        return std::nullopt;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return std::nullopt;
    return static_cast<double>(samples.Chunk->alen) / (frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8));
}

SoundSamplesPtr AudioDevice::Tail(const SoundSamples& samples, double offset) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Uint32 frameBytes = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
    Uint32 skip = frameBytes ? static_cast<Uint32>(offset * frequency) * frameBytes : 0;
    Mix_Chunk* chunk = samples.Chunk.get();
    if (!chunk || skip == 0 || skip >= chunk->alen) return nullptr;
    // The rest of the clip without copying it.
    Sdl::Chunk rest(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
    if (!rest) return nullptr;
    return SoundSamplesPtr(new SoundSamples{std::move(rest), nullptr});
}

void AudioDevice::Play(int channel, SoundSamples& samples, bool loop) {
    if (!samples.Chunk) return;
    Mix_PlayChannel(channel, samples.Chunk.get(), loop ? -1 : 0);
}

bool AudioDevice::ChannelPlaying(int channel) { return Mix_Playing(channel) != 0; }

void AudioDevice::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool AudioDevice::PlayMusic(const AudioSource* owner, SoundSamples& stream, bool loop, double offset, float volume) {
    auto& s = State();
    if (!s.open || !stream.Music) return false;
    Mix_HaltMusic();
    s.musicOwner = nullptr;
    // 1 plays once; -1 loops the whole clip forever, also after starting at an offset.
    if (Mix_PlayMusic(stream.Music.get(), loop ? -1 : 1) != 0) {
        Log::Error(std::string("music not played: ") + Mix_GetError());
        return false;
    }
    if (offset > 0 && Mix_SetMusicPosition(offset) != 0)
        Log::Warning(std::string("music played from its start: ") + Mix_GetError());
    s.musicOwner = owner;
    SetMusicVolume(owner, volume);
    return true;
}

bool AudioDevice::MusicPlaying(const AudioSource* owner) {
    auto& s = State();
    return s.open && s.musicOwner == owner && Mix_PlayingMusic() != 0;
}

void AudioDevice::StopMusic(const AudioSource* owner) {
    auto& s = State();
    if (!s.open || s.musicOwner != owner) return;
    Mix_HaltMusic();
    s.musicOwner = nullptr;
}

void AudioDevice::SetMusicVolume(const AudioSource* owner, float volume) {
    if (State().musicOwner == owner) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace Engine
