#include "game/Shell/ShellFixture.h"

#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Manager.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/System/Prefs.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// A silent 16-bit mono PCM WAV of the given length.
std::string Wav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    // Two bytes per sample: 5 seconds give 110250 samples and 220500 bytes.
    const uint32_t data = samples * 2;
    std::string out;
    // Shifting writes the low byte first, as WAV requires, whatever the byte order of the host:
    // 22050 is 0x5622 and goes out as 22 56 00 00.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header, then the samples.
    u32(36 + data);
    out += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // block align
    u16(16);       // bits
    out += "data";
    u32(data);
    out.append(data, '\0');
    return out;
}

// The music must outlast the three seconds waited in RepeatedPlayBgStartsOneFadeUnlessForced, or
// looping would wrap the position measured there. Effects are short so that a brief wait leaves
// their players idle.
constexpr double BgmLength = 5.0;
constexpr double SfxLength = 0.3;

class SoundManagerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* bg : {"Title", "Field"}) Write(std::string("Sounds/BGM_") + bg + ".wav", Wav(BgmLength));
        for (const char* sfx :
             {"Skill1", "Skill2", "Skill3", "Skill6", "Skill7", "Skill9", "Attack", "Attacked", "Reward"})
            Write(std::string("Sounds/SFX_") + sfx + ".wav", Wav(SfxLength));
        // Fresh preferences: full volumes, as on a first start.
        Engine::Prefs::Close();
        // Controllers are reset and settings loaded only after the store is closed, so that
        // neither carries over values from an earlier test.
        ControllerRegistry::ResetForTests();
        DbUserSetting::Set();
    }
    void TearDown() override {
        ShellTest::TearDown();
        ControllerRegistry::ResetForTests();
        Engine::Prefs::Close();
    }

    // "@Sound" as the login scene makes it, started by one frame.
    SoundManager* StartSound() {
        Engine::GameObject* go = Engine::GameObject::Create("@Sound");
        auto* sound = go->AddComponent<SoundManager>();
        Frames(1);
        return sound;
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Gives an empty name for a missing player or clip, so a search in it fails as an ordinary
    // expectation instead of crashing the test.
    static std::string ClipName(const Engine::AudioSource* source) {
        return source && source->Clip() ? source->Clip()->Name() : std::string();
    }
};

TEST_F(SoundManagerTest, StartUpReadsTheSettingsAndStartsTheTitleMusic) {
    Engine::Prefs::SetFloat("BGMSound", 0.5f);
    // With Setting at 2 the migration leaves the stored 0.5 alone when the settings are loaded
    // again.
    Engine::Prefs::SetInt("Setting", 2);
    DbUserSetting::Set();
    SoundManager* sound = StartSound();
    EXPECT_TRUE(sound->Owner()->SurvivesSceneLoad());
    EXPECT_FLOAT_EQ(sound->BgVolume(), 0.5f);
    EXPECT_EQ(sound->CurrentBg(), SoundManager::BgSound::Title);
    // The settings controller was initialised: a change is written to the preferences.
    SettingController::I().SetSfxSound(0.0f);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("SfxSound", -1), 0.0f);

    // A music change takes two fades, out and then in, and the clip is swapped between them. This
    // wait ends just after the swap; the second one below completes the fade-in.
    Seconds(SoundManager::FadeSeconds + 0.05);
    ASSERT_NE(sound->BgPlayer(), nullptr);
    EXPECT_TRUE(sound->BgPlayer()->IsPlaying());
    EXPECT_TRUE(sound->BgPlayer()->Loop());
    EXPECT_NE(ClipName(sound->BgPlayer()).find("BGM_Title"), std::string::npos);
    Seconds(SoundManager::FadeSeconds);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, TheRootFindsTheLoginScenesSoundObject) {
    SoundManager* sound = StartSound();
    EXPECT_EQ(&Manager::Sound(), sound);
    // The next scene builds nothing, so getting the same pointer after the load means the original
    // object survived it.
    Engine::SceneManager::Register("Next", [] {});
    Engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(&Manager::Sound(), sound);
}

TEST_F(SoundManagerTest, RepeatedPlayBgStartsOneFadeUnlessForced) {
    SoundManager* sound = StartSound();
    // Lets the opening title change finish, so that its fade is already part of the count taken
    // next.
    Seconds(2 * SoundManager::FadeSeconds + 0.1);
    const int before = sound->FadeCount();
    sound->PlayBg(SoundManager::BgSound::Field, false);
    sound->PlayBg(SoundManager::BgSound::Field, false);
    EXPECT_EQ(sound->FadeCount(), before + 1);
    Seconds(3.0);
    // The track has to be well past its start here, otherwise the forced restart below could not
    // be told from a track that simply played on.
    const double position = sound->BgPlayer()->Time();
    EXPECT_GT(position, 1.0);

    sound->PlayBg(SoundManager::BgSound::Field, true);
    EXPECT_EQ(sound->FadeCount(), before + 2);
    Seconds(SoundManager::FadeSeconds + 0.05);
    // The track started again from the beginning.
    EXPECT_NE(ClipName(sound->BgPlayer()).find("BGM_Field"), std::string::npos);
    EXPECT_LT(sound->BgPlayer()->Time(), 0.2);
}

TEST_F(SoundManagerTest, MusicChangeFadesOutThenInToTheMusicVolume) {
    SoundManager* sound = StartSound();
    SettingController::I().SetBGMSound(0.5f);
    Seconds(2 * SoundManager::FadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 0.5f);

    sound->PlayBg(SoundManager::BgSound::Field);
    // The waits add up to 0.35, 0.75, 1.1 and 1.5 seconds after the request: about half-way
    // through the fade-out, just after the swap, about half-way through the fade-in, and past the
    // end. Half of the 0.5 setting is the 0.25 expected at both middles.
    Seconds(0.35);
    EXPECT_NEAR(sound->BgPlayer()->Volume(), 0.25f, 0.03f);
    EXPECT_NE(ClipName(sound->BgPlayer()).find("BGM_Title"), std::string::npos); // still the old track
    Seconds(0.4);
    EXPECT_NE(ClipName(sound->BgPlayer()).find("BGM_Field"), std::string::npos);
    EXPECT_LT(sound->BgPlayer()->Volume(), 0.1f);
    Seconds(0.35);
    EXPECT_NEAR(sound->BgPlayer()->Volume(), 0.25f, 0.05f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, LaterRequestDuringAFadeWins) {
    SoundManager* sound = StartSound();
    Seconds(2 * SoundManager::FadeSeconds + 0.1);
    sound->PlayBg(SoundManager::BgSound::Field);
    // Still within the fade-out, so the second request arrives before Field has been swapped in.
    Seconds(0.3);
    sound->PlayBg(SoundManager::BgSound::Title);
    Seconds(2 * SoundManager::FadeSeconds + 0.1);
    EXPECT_EQ(sound->CurrentBg(), SoundManager::BgSound::Title);
    EXPECT_NE(ClipName(sound->BgPlayer()).find("BGM_Title"), std::string::npos);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 1.0f);
}

// The music switch acts at once, also in the middle of a change, and a fade never brings the
// music back above what the switch says.
TEST_F(SoundManagerTest, MusicSwitchActsAtOnceEvenDuringAFade) {
    SoundManager* sound = StartSound();
    Seconds(SoundManager::FadeSeconds + 0.2); // fading in
    SettingController::I().SetBGMSound(0.0f);
    // No frame runs between the setting and this check, so the change has to reach the player
    // directly and not through the next update.
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 0.0f);
    // Long enough for the interrupted fade-in to run out; a fade with its own fixed target would
    // raise the volume again here.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 0.0f);
    SettingController::I().SetBGMSound(1.0f);
    EXPECT_FLOAT_EQ(sound->BgPlayer()->Volume(), 1.0f);
}

TEST_F(SoundManagerTest, EffectPlayersAreMadeOnlyWhenAllAreBusy) {
    SoundManager* sound = StartSound();
    EXPECT_EQ(sound->EffectPlayerCount(), 0u);
    // No frame passes between the calls, so each one finds the earlier players busy and needs a
    // new one.
    for (int i = 0; i < 3; ++i) sound->PlayEffect(SoundManager::EffectSound::Attacked);
    ASSERT_EQ(sound->EffectPlayerCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(sound->EffectPlayer(i)->IsPlaying());
        EXPECT_FALSE(sound->EffectPlayer(i)->Loop());
        EXPECT_EQ(sound->EffectPlayer(i)->Owner()->GetTransform()->Parent(), sound->Owner()->GetTransform());
    }
    const std::vector<std::string> playing = Engine::AudioDevice::PlayingClips();
    // The device lists a clip once for each player that plays it, hence three equal names.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), sound->EffectPlayer(0)->Clip()->Name()), 3);

    // All three effects have ended by now, so the next one must reuse the first player instead of
    // adding a fourth.
    Seconds(SfxLength + 0.1);
    sound->PlayEffect(SoundManager::EffectSound::Attack);
    EXPECT_EQ(sound->EffectPlayerCount(), 3u);
    EXPECT_TRUE(sound->EffectPlayer(0)->IsPlaying());
    EXPECT_NE(ClipName(sound->EffectPlayer(0)).find("SFX_Attack"), std::string::npos);
    EXPECT_FALSE(sound->EffectPlayer(1)->IsPlaying());

    // One busy, the next idle one in creation order takes the effect.
    sound->PlayEffect(SoundManager::EffectSound::Reward);
    EXPECT_TRUE(sound->EffectPlayer(1)->IsPlaying());
    EXPECT_EQ(sound->EffectPlayerCount(), 3u);
}

TEST_F(SoundManagerTest, EffectVolumeZeroPlaysAndCreatesNothing) {
    SoundManager* sound = StartSound();
    SettingController::I().SetSfxSound(0.0f);
    EXPECT_FALSE(sound->NeedSfx());
    sound->PlayEffect(SoundManager::EffectSound::Attack);
    EXPECT_EQ(sound->EffectPlayerCount(), 0u);

    SettingController::I().SetSfxSound(1.0f);
    sound->PlayEffect(SoundManager::EffectSound::Attack);
    ASSERT_EQ(sound->EffectPlayerCount(), 1u);
    EXPECT_TRUE(sound->EffectPlayer(0)->IsPlaying());
    // Player 0 is still busy, so a real effect here would have raised the count to 2.
    sound->PlayEffect(SoundManager::EffectSound::None);
    EXPECT_EQ(sound->EffectPlayerCount(), 1u);
}

TEST_F(SoundManagerTest, EffectVolumeFollowsTheSettingAtOnce) {
    SoundManager* sound = StartSound();
    sound->PlayEffect(SoundManager::EffectSound::Skill1);
    sound->PlayEffect(SoundManager::EffectSound::Skill2);
    SettingController::I().SetSfxSound(0.5f);
    for (size_t i = 0; i < sound->EffectPlayerCount(); ++i) EXPECT_FLOAT_EQ(sound->EffectPlayer(i)->Volume(), 0.5f);
    sound->PlayEffect(SoundManager::EffectSound::Skill3); // a new player starts at the setting
    EXPECT_FLOAT_EQ(sound->EffectPlayer(2)->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, MissingClipPlaysNothing) {
    std::filesystem::remove(store / "Sounds/SFX_Skill9.wav");
    SoundManager* sound = StartSound();
    sound->PlayEffect(SoundManager::EffectSound::Skill9);
    // A player is made even though its clip cannot be found. It stays idle, which is why the next
    // effect gets this same player.
    ASSERT_EQ(sound->EffectPlayerCount(), 1u);
    EXPECT_FALSE(sound->EffectPlayer(0)->IsPlaying());
    // The others are unaffected.
    sound->PlayEffect(SoundManager::EffectSound::Skill7);
    EXPECT_TRUE(sound->EffectPlayer(0)->IsPlaying());
}

TEST_F(SoundManagerTest, ShippedClipsLoad) {
    Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
    std::filesystem::remove_all(store / "Sounds");
    SoundManager* sound = StartSound();
    Seconds(SoundManager::FadeSeconds + 0.05);
    EXPECT_GT(sound->BgPlayer()->Clip()->Length(), 10.0);
    size_t players = 0;
    for (SoundManager::EffectSound e : EnumValues<SoundManager::EffectSound>()) {
        if (e == SoundManager::EffectSound::None) continue;
        sound->PlayEffect(e);
        EXPECT_TRUE(sound->EffectPlayer(players++)->IsPlaying()) << EnumName(e);
    }
}

} // namespace
