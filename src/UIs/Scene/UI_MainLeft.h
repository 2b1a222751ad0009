#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

// The left column: the quests, and the side menu (settings, mail, attendance, energy saving).
class UI_MainLeft : public UI_Scene {
public:
    UI_BINDING(Objects, Menu, MenuButton, QuestButton, QuestBadge, Badge, AttendBadge, PostBadge);

    void Init() override;
    bool NeedRaycast() const override { return true; }

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }

private:
    void Show(Objects which, bool shown);
    // The side menu open (over the menu and quest buttons) or closed.
    void OpenMenu(bool open);

    HudEvents _events;
};
