#pragma once

#include "UIBases/UI_Popup.h"

#include <memory>

class EventsManager;

// The dungeon entrance: the two dungeons with their tickets against the daily ten; each opens the
// stage chooser on that dungeon.
class UI_Dungeon : public UI_Popup {
public:
    UI_BINDING(Texts, AwakeningTicketCountText, SkillGrowthTicketCountText);

    UI_Dungeon();
    ~UI_Dungeon() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override;

    void OpenStages(Define::DungeonType type);
    void WhenAwakeningTicketChanged();
    void WhenSkillGrowthTicketChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<EventsManager> _awakeningTicketEventsManager;
    std::unique_ptr<EventsManager> _skillGrowthTicketEventsManager;
};
