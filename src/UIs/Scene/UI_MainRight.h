#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

#include <cstdint>

// The right column: the automatic-progress switch (its mark and label say on or off), the
// automatic-skill switch, and the dungeons.
class UI_MainRight : public UI_Scene {
public:
    UI_BINDING(Objects, AutoProgressOnImage, AutoSkillOnImage, DungeonBadge, AutoProgressOffImage);
    UI_BINDING(Texts, AutoProgressText);
    UI_BINDING(Images, AutoProgressIcon);

    // The language keys of the auto-progress label.
    static constexpr int32_t AutoOnText = 26203;
    static constexpr int32_t AutoOffText = 26204;
    // Off greys the icon and its label; on lights them in the accent gold.
    static constexpr uint32_t OnColor = 0xFFC845;
    static constexpr uint32_t OffColor = 0x7D8BB0;

    void Init() override;
    bool NeedRaycast() const override { return true; }

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }

private:
    void Show(Objects which, bool shown);
    void WhenAutoProgressChanged();

    HudEvents _events;
};
