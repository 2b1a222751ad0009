#pragma once

#include "UIBases/UI_Popup.h"
#include "UIs/Dungeon/DungeonStageItem.h"

#include "engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class EventsManager;
namespace Engine {
class RecyclingList;
class ScrollRect;
} // namespace Engine

// The stage chooser of one dungeon: the list of its stages (open up to the record), the chosen
// stage's rewards, entering it on the field, and sweeping it once it has been cleared.
class UI_DungeonStage : public UI_Popup {
public:
    static constexpr float ScrollSeconds = 0.1f;

    UI_BINDING(Texts, RewardText, FirstClearRewardText, TicketCountText, TitleText);
    UI_BINDING(Objects, ClearButton, EnterBlock, ClearBlock);
    UI_BINDING(ScrollViews, StageView);

    UI_DungeonStage();
    ~UI_DungeonStage() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override {}

    void SetDungeonType(Define::DungeonType type);
    void SetStage(int32_t stage, Engine::GameObject* prevSelected);
    // The selection marker a line shows now (a recycled line hands it over).
    void TakeSelection(Engine::GameObject* marker);

    bool HasTicket() const;
    void EnterStage();
    void ClearStage();
    void WhenTicketChanged();

    Define::DungeonType DungeonType() const { return _type; }
    int32_t CurStage = 1;
    int32_t Record() const;
    const std::vector<DungeonStageItem>& Entries() const;
    Engine::RecyclingList* List() const { return _list; }
    std::string StateJson() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScrollToLine(int index);

    Define::DungeonType _type = Define::DungeonType::SkillGrowthStone;
    Engine::Ref<Engine::GameObject> _selected;
    std::vector<DungeonStageItem> _awakeningEntries;
    std::vector<DungeonStageItem> _skillGrowthEntries;
    Engine::RecyclingList* _list = nullptr;
    std::unique_ptr<EventsManager> _ticketEventsManager;
};
