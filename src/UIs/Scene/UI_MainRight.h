#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

// The right column: the automatic-progress and automatic-skill switches, and the dungeons.
class UI_MainRight : public UI_Scene {
public:
    UI_BINDING(Objects, AutoProgressOnImage, AutoSkillOnImage, DungeonBadge);

    void Init() override;
    bool NeedRaycast() const override { return true; }

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }

private:
    void Show(Objects which, bool shown);

    HudEvents _events;
};
