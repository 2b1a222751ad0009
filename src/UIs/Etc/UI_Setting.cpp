#include "UIs/Etc/UI_Setting.h"

#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Utils/EventsManager.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/System/Clipboard.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

UI_Setting::UI_Setting() = default;
UI_Setting::~UI_Setting() = default;

void UI_Setting::Init() {
    UI_Popup::Init();
    Bind<Engine::Toggle, Toggles>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    // The sound switches store a volume, not a flag: on writes 1.0 and off writes 0.0.
    if (auto* sfx = Get<Engine::Toggle>(Toggles::SFXToggle))
        sfx->OnValueChanged.Subscribe([](bool on) { SettingController::I().SetSfxSound(on ? 1.0f : 0.0f); });
    if (auto* bgm = Get<Engine::Toggle>(Toggles::BGMToggle))
        bgm->OnValueChanged.Subscribe([](bool on) { SettingController::I().SetBGMSound(on ? 1.0f : 0.0f); });
    if (auto* autoSave = Get<Engine::Toggle>(Toggles::AutoEnergySaveToggle))
        autoSave->OnValueChanged.Subscribe([](bool on) { SettingController::I().SetAutoEnergySave(on); });
    // SaveData does not test _canSave itself, so the wait between saves rests on this condition.
    BindEvent(
        Get<Engine::GameObject>(Objects::SaveButton), [this] { return CanSave(); },
        [this](const UIPointerEvent&) { SaveData(); }, Define::UIEffect::Bounce);
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        Get<Engine::GameObject>(Objects::CopyButton), Functions::TrueCondition,
        [this](const UIPointerEvent&) { CopyId(); }, Define::UIEffect::Bounce);
    if (auto* id = Get<Engine::Text>(Texts::IdText)) id->SetText(SettingController::Id());

    DbUserSetting& settings = SettingController::Data();
    _bgmSoundEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenBGMChanged(); }, {&settings.BGMSound}, {}});
    _sfxSoundEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenSfxChanged(); }, {&settings.SfxSound}, {}});
    _autoEnergySaveEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenAutoEnergySaveChanged(); }, {&settings.IsAutoEnergySave}, {}});
    // The managers report later changes only, so the present values are put on the switches once
    // by hand.
    WhenSfxChanged();
    WhenBGMChanged();
    WhenAutoEnergySaveChanged();
    SetSaveBlock();
}

void UI_Setting::OnEnable() {
    // The managers are null until Init has made them, and OnEnable can run earlier than that.
    if (_bgmSoundEventsManager) _bgmSoundEventsManager->Reconnect();
    if (_sfxSoundEventsManager) _sfxSoundEventsManager->Reconnect();
    if (_autoEnergySaveEventsManager) _autoEnergySaveEventsManager->Reconnect();
}

void UI_Setting::OnDisable() {
    if (_bgmSoundEventsManager) _bgmSoundEventsManager->Dispose();
    if (_sfxSoundEventsManager) _sfxSoundEventsManager->Dispose();
    if (_autoEnergySaveEventsManager) _autoEnergySaveEventsManager->Dispose();
}

void UI_Setting::WhenSfxChanged() {
    // A stored volume counts as on above one half: 1.0 shows on, while 0.5 and 0.0 show off.
    if (auto* t = Get<Engine::Toggle>(Toggles::SFXToggle))
        t->SetIsOn(SettingController::Data().SfxSound.Value() > 0.5f);
}

void UI_Setting::WhenBGMChanged() {
    if (auto* t = Get<Engine::Toggle>(Toggles::BGMToggle))
        t->SetIsOn(SettingController::Data().BGMSound.Value() > 0.5f);
}

void UI_Setting::WhenAutoEnergySaveChanged() {
    if (auto* t = Get<Engine::Toggle>(Toggles::AutoEnergySaveToggle))
        t->SetIsOn(SettingController::Data().IsAutoEnergySave.Value());
}

void UI_Setting::SetSaveBlock() {
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::SaveBlock)) block->SetActive(!_canSave);
}

void UI_Setting::SaveData() {
    _canSave = false;
    SetSaveBlock();
    if (BackendStore* store = BackendLogin::Store())
        store->Save();
    else
        Engine::Log::Error("settings: no save store to save to");
    // The delayed call can outlive the popup, so it holds a Ref and does nothing once the popup is
    // gone. The wait ends by time alone, also when no store was found.
    Engine::Ref<UI_Setting> self(this);
    Engine::Routines::CallDelayed(SaveBlockSeconds, [self] {
        if (UI_Setting* s = self.Get()) {
            s->_canSave = true;
            s->SetSaveBlock();
        }
    });
}

void UI_Setting::CopyId() { Engine::Clipboard::SetText(SettingController::Id()); }
