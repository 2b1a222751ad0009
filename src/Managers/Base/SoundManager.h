#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Enums/BgSound.h"
#include "Data/Enums/EffectSound.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Tweens/TweenHandle.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

// Music and effect sounds, on the object "@Sound" of the login scene, which survives scene
// loads. Music changes fade the old track out and the new one in; effects play on a growing set
// of players so several sound at once. Both volumes follow the settings record at once.
// The member names of the enumerations are the suffixes of the sound resource names
// ("Sounds/BGM_" + BgSound, "Sounds/SFX_" + EffectSound).
class SoundManager : public Engine::Component {
public:
    // Both live in Data/Enums, where the skill table reads EffectSound without this header.
    using BgSound = ::BgSound;
    using EffectSound = ::EffectSound;

    // Seconds of each half of a music change.
    static constexpr float FadeSeconds = 0.7f;

    ~SoundManager() override;

    // Loads the clips, follows the settings' volumes and starts the title music.
    void Init();
    // Switches the music with a fade; the same track again does nothing unless forced.
    void PlayBg(BgSound sound, bool isForce = false);
    // One effect, once, on the first idle effect player (a new one only when all are busy).
    void PlayEffect(EffectSound sound);
    // A new effect player under "@Sound" at the effect volume; returns its index.
    int32_t CreateNewEffectPlayer();
    // Stops source, then plays clip from `time` seconds.
    static void Play(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float time);
    // Take the volumes from the settings record.
    void SetBgmSound();
    void SetSfxSound();

    BgSound CurrentBg() const { return _curBg; }
    float BgVolume() const { return _bgVolume; }
    float SfxVolume() const { return _sfxVolume; }
    bool NeedSfx() const { return _needSFX; }
    Engine::AudioSource* BgPlayer() const { return _bgPlayer.Get(); }
    size_t EffectPlayerCount() const { return _effectPlayers.size(); }
    Engine::AudioSource* EffectPlayer(size_t index) const;
    // Fades started so far (each music change starts one fade-out).
    int FadeCount() const { return _fadeCount; }

protected:
    // Reads the settings from the preferences, initialises the settings controller, then Init.
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void FadeIn(BgSound sound);

    std::vector<std::shared_ptr<Engine::AudioClip>> _bgSounds;
    std::vector<std::shared_ptr<Engine::AudioClip>> _effectSounds;
    Engine::Ref<Engine::AudioSource> _bgPlayer;
    std::vector<Engine::Ref<Engine::AudioSource>> _effectPlayers;
    BgSound _curBg = BgSound::None;
    bool _needSFX = true;
    float _bgVolume = 1.0f;
    float _sfxVolume = 1.0f;
    Engine::TweenHandle _tween1;
    Engine::TweenHandle _tween2;
    int _fadeCount = 0;
    bool _initialised = false;
    uint64_t _bgmToken = 0;
    uint64_t _sfxToken = 0;
};
