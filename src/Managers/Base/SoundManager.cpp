#include "Managers/Base/SoundManager.h"

#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Resources/Resources.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>
#include <string>

namespace {

// Null for an index outside the list, which is how the None values end up without a clip:
// BgSound::None is 2 and the music list holds indices 0 and 1.
std::shared_ptr<Engine::AudioClip> ClipAt(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= clips.size()) return nullptr;
    return clips[static_cast<size_t>(index)];
}

} // namespace

// Nothing here touches the settings record: at exit the world may go after it.
SoundManager::~SoundManager() = default;

void SoundManager::Start() {
    // The first component that needs the settings reads them (once per run).
    if (!DbUserSetting::IsSet()) DbUserSetting::Set();
    // Must come before Init, which subscribes to the record and reads both volumes from it.
    SettingController::I().Init();
    Init();
}

void SoundManager::OnDestroy() {
    Unsubscribe();
    // The fade callbacks capture this, so they must not run once the component is gone.
    Engine::Tweens::Kill(_tween1);
    Engine::Tweens::Kill(_tween2);
}

void SoundManager::Unsubscribe() {
    // Without a finished setup or a settings record there is nothing to detach from, and Data() is
    // not touched.
    if (!_initialised || !DbUserSetting::IsSet()) return;
    DbUserSetting& settings = SettingController::Data();
    if (_bgmToken) settings.BGMSound.ValueChanged.Unsubscribe(_bgmToken);
    if (_sfxToken) settings.SfxSound.ValueChanged.Unsubscribe(_sfxToken);
    // Zero means not subscribed, so a second call skips both fields.
    _bgmToken = _sfxToken = 0;
}

void SoundManager::Init() {
    if (_initialised) return;
    _initialised = true;
    Engine::GameObject::DontDestroyOnLoad(Owner());
    _bgPlayer = Owner()->AddComponent<Engine::AudioSource>();

    // A missing clip leaves a hole: playing it plays nothing.
    _bgSounds.clear();
    for (BgSound bg : {BgSound::Title, BgSound::Field}) {
        auto clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/BGM_" + std::string(EnumName(bg)));
        // Minutes of music: read from the file as it plays rather than decoded whole.
        if (clip) clip->SetStreamed(true);
        _bgSounds.push_back(std::move(clip));
    }
    _effectSounds.clear();
    // Indexed by value: None keeps its place without a clip.
    for (EffectSound e : EnumValues<EffectSound>())
        _effectSounds.push_back(e == EffectSound::None ? nullptr
                                                       : Engine::Resources::Load<Engine::AudioClip>(
                                                             "Sounds/SFX_" + std::string(EnumName(e))));

    // Weak handles: a handler that outlives this component does nothing.
    DbUserSetting& settings = SettingController::Data();
    Engine::Ref<SoundManager> self(this);
    _bgmToken = settings.BGMSound.ValueChanged.Subscribe([self](DbField<>&, const DbEventArgs&) {
        if (SoundManager* s = self.Get()) s->SetBgmSound();
    });
    _sfxToken = settings.SfxSound.ValueChanged.Subscribe([self](DbField<>&, const DbEventArgs&) {
        if (SoundManager* s = self.Get()) s->SetSfxSound();
    });
    SetBgmSound();
    SetSfxSound();
    PlayBg(BgSound::Title, false);
}

void SoundManager::SetBgmSound() {
    _bgVolume = SettingController::Data().BGMSound.Value();
    if (Engine::AudioSource* player = _bgPlayer.Get()) player->SetVolume(_bgVolume);
}

void SoundManager::SetSfxSound() {
    _sfxVolume = SettingController::Data().SfxSound.Value();
    // At zero volume PlayEffect returns early and takes up no player; effects already sounding are
    // silenced by the loop below.
    _needSFX = _sfxVolume > 0.0f;
    for (auto& player : _effectPlayers)
        if (Engine::AudioSource* p = player.Get()) p->SetVolume(_sfxVolume);
}

void SoundManager::PlayBg(BgSound sound, bool isForce) {
    // _curBg changes as soon as a fade begins, so asking again for the track being faded in does
    // not restart the change.
    if (sound == _curBg && !isForce) return;
    _curBg = sound;
    // Both halves of an earlier change are stopped, or two fades would set the volume of the same
    // player.
    Engine::Tweens::Kill(_tween1);
    Engine::Tweens::Kill(_tween2);
    Engine::AudioSource* player = _bgPlayer.Get();
    if (player == nullptr) return;
    ++_fadeCount;

    // The fades never rise above the music volume of this moment, so a switch turned off
    // during a change silences the music at once and keeps it silent.
    Engine::Ref<Engine::AudioSource> target(player);
    // Starts from the present volume, so a change made halfway through a fade-in does not jump.
    // Starting at 0.8, the halfway value is 0.4; if the setting has dropped to 0.3 by then, 0.3 is
    // applied.
    _tween1 = Engine::Tweens::Float(player->Volume(), 0.0f, FadeSeconds,
                                    [this, target](float v) {
                                        if (Engine::AudioSource* p = target.Get()) p->SetVolume(std::min(v, _bgVolume));
                                    })
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([this, sound] { FadeIn(sound); });
}

void SoundManager::FadeIn(BgSound sound) {
    Engine::AudioSource* player = _bgPlayer.Get();
    if (player == nullptr) return;
    // The swap happens at the end of the fade-out, when the volume has reached zero. For None the
    // clip is null and the music stays silent.
    Play(player, ClipAt(_bgSounds, EnumToInt(sound)), true, 0.0f);
    Engine::Ref<Engine::AudioSource> target(player);
    // Tweens a share of the volume instead of the volume itself, so a setting moved during the
    // fade is followed: at 0.5 with a setting of 0.6 the player gets 0.3.
    _tween2 = Engine::Tweens::Float(0.0f, 1.0f, FadeSeconds, [this, target](float progress) {
                  if (Engine::AudioSource* p = target.Get()) p->SetVolume(progress * _bgVolume);
              }).SetEase(Engine::Ease::Linear);
}

void SoundManager::PlayEffect(EffectSound sound) {
    if (sound == EffectSound::None || !_needSFX) return;
    Engine::AudioSource* player = nullptr;
    for (auto& ref : _effectPlayers) {
        Engine::AudioSource* p = ref.Get();
        // Players that no longer exist are passed over; their entries stay in the list so that
        // indices keep their meaning.
        if (p && !p->IsPlaying()) {
            player = p;
            break;
        }
    }
    if (player == nullptr) player = EffectPlayer(static_cast<size_t>(CreateNewEffectPlayer()));
    Play(player, ClipAt(_effectSounds, EnumToInt(sound)), false, 0.0f);
}

int32_t SoundManager::CreateNewEffectPlayer() {
    Engine::GameObject* go = Engine::GameObject::Create("EffectPlayer", Owner());
    auto* source = go->AddComponent<Engine::AudioSource>();
    // SetSfxSound reaches only players already in the list, so a new one takes the current volume
    // here.
    source->SetVolume(_sfxVolume);
    _effectPlayers.emplace_back(source);
    // The index of the entry just added: the third player returns 2.
    return static_cast<int32_t>(_effectPlayers.size()) - 1;
}

Engine::AudioSource* SoundManager::EffectPlayer(size_t index) const {
    return index < _effectPlayers.size() ? _effectPlayers[index].Get() : nullptr;
}

void SoundManager::Play(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float time) {
    if (source == nullptr) return;
    // Stopped first, so a reused player drops its old clip, loop flag and position before the new
    // ones are set.
    source->Stop();
    source->SetClip(std::move(clip));
    source->SetLoop(isLoop);
    source->SetTime(time);
    source->Play();
}
