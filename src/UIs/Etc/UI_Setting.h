#pragma once

#include "UIBases/UI_Popup.h"

#include <memory>

class EventsManager;

// Music and effect switches, the automatic energy-save switch, a manual save (once per 10 s) and
// the player's backend id with a copy button.
class UI_Setting : public UI_Popup {
public:
    static constexpr float SaveBlockSeconds = 10.0f;

    UI_BINDING(Toggles, BGMToggle, SFXToggle, AutoEnergySaveToggle);
    UI_BINDING(Objects, SaveBlock, SaveButton, CloseButton, CopyButton);
    UI_BINDING(Texts, IdText);

    UI_Setting();
    ~UI_Setting() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    bool CanSave() const { return _canSave; }
    void SaveData();
    void CopyId();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenSfxChanged();
    void WhenBGMChanged();
    void WhenAutoEnergySaveChanged();
    void SetSaveBlock();

    std::unique_ptr<EventsManager> _bgmSoundEventsManager;
    std::unique_ptr<EventsManager> _sfxSoundEventsManager;
    std::unique_ptr<EventsManager> _autoEnergySaveEventsManager;
    bool _canSave = true;
};
