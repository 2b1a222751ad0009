#include "engine/EngineFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>

using namespace Engine;

namespace {

// Lowest byte first, as WAV wants it whatever the host's byte order: 0x01020304 is written as 04
// 03 02 01.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// A PCM WAV of silence; `extra` puts a chunk the reader must skip before the data.
std::string Wav(double seconds, int rate = 8000, int channels = 1, bool extra = false) {
    // Half a second at the default 8000 Hz gives 4000 frames, and at 2 bytes a sample in mono 8000
    // data bytes.
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = frames * channels * 2;
    std::string fmt;
    Put16(fmt, 1);
    Put16(fmt, static_cast<uint16_t>(channels));
    Put32(fmt, rate);
    // Bytes per second: with the block size two fields on, it must agree with the rate and
    // channels, or the length worked out from the header would be wrong.
    Put32(fmt, rate * channels * 2);
    Put16(fmt, static_cast<uint16_t>(channels * 2));
    Put16(fmt, 16);
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, static_cast<uint32_t>(fmt.size()));
    body += fmt;
    if (extra) {
        body += "LIST";
        // The size leaves out the padding byte, so a reader has to step over 4 bytes, not 3, to
        // find the data chunk.
        Put32(body, 3);
        body += "abc";
        body += '\0'; // odd sizes are padded
    }
    body += "data";
    Put32(body, dataBytes);
    body += std::string(dataBytes, '\0');
    std::string out = "RIFF";
    // The RIFF size counts from "WAVE" on and leaves out the 8 bytes of tag and size before it.
    // Without the extra chunk, the samples start at byte 44.
    Put32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

TEST(AudioClipLength, ReadFromTheWavHeader) {
    struct Case {
        const char* name;
        std::string bytes;
        double seconds;
    };
    const Case cases[] = {
        {"mono", Wav(0.5), 0.5},
        {"stereo 44.1k", Wav(1.25, 44100, 2), 1.25},
        {"chunk before data", Wav(0.25, 8000, 1, true), 0.25},
    };
    for (const auto& c : cases) EXPECT_NEAR(AudioClip::WavLength(c.bytes, "x.wav"), c.seconds, 1e-6) << c.name;

    // The 8000 bytes left after the 44-byte header, at 16000 bytes a second, make 0.5 s: the
    // length follows the data present when the header promises more.
    std::string truncated = Wav(1.0).substr(0, 44 + 8000); // header says 1 s, 0.5 s is there
    EXPECT_NEAR(AudioClip::WavLength(truncated, "x.wav"), 0.5, 1e-6);

    // Each entry lacks the part its label names. The second gives its size of 20 because the
    // literal contains zero bytes, and the third stops at byte 36, just after the fmt chunk.
    const std::pair<const char*, std::string> bad[] = {
        {"RIFF", "OggS...."},
        {"fmt", std::string("RIFF\x04\0\0\0WAVEdata\0\0\0\0", 20)},
        {"data", Wav(0.5).substr(0, 36)},
    };
    for (const auto& [what, bytes] : bad) EXPECT_THROW(AudioClip::WavLength(bytes, "bad.wav"), ResourceError) << what;
}

class SilentAudio : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the sources on the frame clock even if an earlier test left a device open.
        AudioDevice::Close();
        store.Write("Sounds/SFX_Attack.wav", Wav(0.5));
        store.Write("Sounds/BGM_Field.wav", Wav(1.0));
    }
    AudioSource* Source(const std::string& clip) {
        auto* source = GameObject::Create("@Sound")->AddComponent<AudioSource>();
        // Clips are asked for without the .wav ending they were stored under.
        source->SetClip(Resources::Load<AudioClip>(clip));
        return source;
    }
    TempStore store;
};

TEST_F(SilentAudio, SourcesKeepTimeByTheClockWithoutTouchingSdlAudio) {
    auto* effect = Source("Sounds/SFX_Attack");
    ASSERT_NE(effect->Clip(), nullptr);
    EXPECT_DOUBLE_EQ(effect->Clip()->Length(), 0.5);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    Frames(15); // a quarter second at 1/60
    EXPECT_NEAR(effect->Time(), 0.25, 1e-6);
    EXPECT_TRUE(effect->IsPlaying());
    // 30 frames in all make 0.5 s, the clip's whole length, and a source that has run out goes
    // back to position 0.
    Frames(15);
    EXPECT_FALSE(effect->IsPlaying()); // ended exactly at its length
    EXPECT_EQ(effect->Time(), 0.0);

    auto* music = Source("Sounds/BGM_Field");
    music->SetLoop(true);
    music->Play();
    Frames(90); // 1.5 s of a 1 s loop
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.5, 1e-6);
    EXPECT_EQ(AudioDevice::PlayingClips(), std::vector<std::string>{"Sounds/BGM_Field"});

    // The mask is 0 only if SDL's audio subsystem was not started, so playing silently must not
    // open it on the side.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(AudioDevice::IsSilent());
}

TEST_F(SilentAudio, PositionStopVolumeAndRestart) {
    auto* source = Source("Sounds/BGM_Field");
    source->SetTime(0.75);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.75);
    source->Play(); // from the position set
    // Six frames add 0.1 s to 0.75, and the nine after them reach 1.0 s, where the clip ends.
    Frames(6);
    EXPECT_NEAR(source->Time(), 0.85, 1e-6);
    Frames(9);
    EXPECT_FALSE(source->IsPlaying());

    source->SetTime(5); // past the end: clamped
    EXPECT_DOUBLE_EQ(source->Time(), 1.0);
    source->Play(); // at the end: starts over
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.0, 1e-6);
    Frames(30);
    source->SetTime(0.1); // a jump while playing
    EXPECT_NEAR(source->Time(), 0.1, 1e-6);
    source->Play(); // Play while playing starts again from 0
    EXPECT_NEAR(source->Time(), 0.0, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);

    // Volume is held to the range 0 to 1, so -1 becomes 0 and 3 becomes 1.
    const std::pair<float, float> volumes[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (auto [in, out] : volumes) {
        source->SetVolume(in);
        EXPECT_EQ(source->Volume(), out) << in;
    }
}

TEST_F(SilentAudio, DisablingOrDestroyingStopsAndClipsChangeStopsToo) {
    auto* a = Source("Sounds/BGM_Field");
    auto* b = Source("Sounds/SFX_Attack");
    a->SetLoop(true);
    a->Play();
    b->Play();
    EXPECT_EQ(AudioDevice::PlayingClips(), (std::vector<std::string>{"Sounds/BGM_Field", "Sounds/SFX_Attack"}));
    a->Owner()->SetActive(false);
    EXPECT_FALSE(a->IsPlaying());
    GameObject::Destroy(b->Owner());
    // Destroy takes effect within a frame, while SetActive(false) above has already stopped its
    // source without one.
    Frames(1);
    EXPECT_TRUE(AudioDevice::PlayingClips().empty());

    a->Owner()->SetActive(true);
    a->Play();
    a->SetClip(Resources::Load<AudioClip>("Sounds/SFX_Attack"));
    EXPECT_FALSE(a->IsPlaying());

    auto* onAwake = GameObject::Create("Auto")->AddComponent<AudioSource>();
    onAwake->SetClip(Resources::Load<AudioClip>("Sounds/SFX_Attack"));
    // Set after AddComponent and still in time, since the component starts only in the next frame.
    onAwake->SetPlayOnAwake(true);
    EXPECT_FALSE(onAwake->IsPlaying());
    Frames(1); // starts with the component
    EXPECT_TRUE(onAwake->IsPlaying());
    // Hidden and shown again (a pooled copy reused): it plays again.
    onAwake->Owner()->SetActive(false);
    EXPECT_FALSE(onAwake->IsPlaying());
    onAwake->Owner()->SetActive(true);
    EXPECT_TRUE(onAwake->IsPlaying());
    // A missing clip loads as null, whereas WavLength throws on malformed bytes.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/SFX_None"), nullptr);
}

// The real path over SDL's dummy driver: SDL_mixer decodes and mixes, nothing is heard.
TEST_F(SilentAudio, OnARealDeviceTheMixerReportsTheChannelPlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioDevice::Open()) GTEST_SKIP() << "no SDL audio driver here";
    // Far longer than the test takes, so the music cannot run out while the mixer is being
    // checked.
    store.Write("Sounds/Long.wav", Wav(30.0));
    auto* music = Source("Sounds/Long");
    auto* effect = Source("Sounds/SFX_Attack");
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    effect->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(AudioDevice::PlayingClips(), (std::vector<std::string>{"Sounds/Long", "Sounds/SFX_Attack"}));
    // Asked with -1, Mix_Playing counts the busy channels, one for each of the two sources here.
    EXPECT_GE(Mix_Playing(-1), 2);
    music->SetTime(10); // a jump plays the rest of the clip, then loops the whole
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 10.0, 1e-6);
    music->Stop();
    effect->Stop();
    EXPECT_TRUE(AudioDevice::PlayingClips().empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
    AudioDevice::Close();
    EXPECT_TRUE(AudioDevice::IsSilent());
}

// Music streams from its file through SDL_mixer's one music stream: no chunk is decoded and no
// channel is taken. A second streamed source takes the stream over; the first stops.
TEST_F(SilentAudio, AStreamedClipPlaysLoopsAndStopsOnTheMusicStream) {
    store.Write("Sounds/BGM_Title.wav", Wav(0.05));
    auto field = Resources::Load<AudioClip>("Sounds/BGM_Field");
    auto title = Resources::Load<AudioClip>("Sounds/BGM_Title");
    field->SetStreamed(true);
    title->SetStreamed(true);
    auto* music = Source("Sounds/BGM_Field");
    auto* other = Source("Sounds/BGM_Title");

    // Silent: the clock keeps the state, as for any clip.
    music->SetLoop(true);
    music->Play();
    Frames(90);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.5, 1e-6);
    music->Stop();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioDevice::Open()) GTEST_SKIP() << "no SDL audio driver here";
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no channel: nothing decoded whole";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    Frames(90); // past its length by the clock: it loops
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.5, 1e-6);
    EXPECT_EQ(AudioDevice::PlayingClips(), std::vector<std::string>{"Sounds/BGM_Field"});
    testing::internal::CaptureStderr();
    music->SetTime(0.75); // the stream seeks there
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NEAR(music->Time(), 0.75, 1e-6);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    other->SetLoop(true);
    other->Play();
    EXPECT_FALSE(music->IsPlaying()) << "the stream went to the other source";
    Frames(1);
    EXPECT_EQ(AudioDevice::PlayingClips(), std::vector<std::string>{"Sounds/BGM_Title"});
    music->Stop(); // not its stream any more
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // The mixer itself loops the stream: a twentieth of a second, long since played through
    // once the same clip played once has ended.
    auto* once = Source("Sounds/BGM_Title");
    other->Stop();
    once->Play();
    for (int i = 0; i < 200 && Mix_PlayingMusic(); ++i) SDL_Delay(10);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "played once on the mixer";
    other->Play();
    for (int i = 0; i < 20; ++i) SDL_Delay(10);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "looping on the mixer";
    other->Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(AudioDevice::PlayingClips().empty());
    AudioDevice::Close();
    EXPECT_TRUE(AudioDevice::IsSilent());
    unsetenv("SDL_AUDIODRIVER");
}

// No usable driver (none here names a sound card): SDL's dummy driver takes over and the game
// says so in one line of its own, with nothing from the sound library before it.
TEST_F(SilentAudio, WithoutASoundDeviceTheDummyDriverPlaysSilentlyInOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    bool opened = AudioDevice::Open();
    // The capture has to end before the skip below, or stderr would stay redirected for later
    // tests.
    std::string log = testing::internal::GetCapturedStderr();
    if (!opened) {
        unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << "not even SDL's dummy audio driver here: " << log;
    }
    EXPECT_FALSE(AudioDevice::IsSilent()) << "the mixer runs, on the dummy driver";
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_EQ(log, "[warning] no sound device: playing silently\n");
    AudioDevice::Close();
    EXPECT_TRUE(AudioDevice::IsSilent());
    // SDL_GetHint falls back to the environment variable when no hint is set, so getting this name
    // back shows that Close removed the dummy override.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "no-such-driver") << "the dummy hint goes with the device";
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
