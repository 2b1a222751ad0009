#pragma once

#include "UIBases/UI_Base.h"

#include <memory>

class DbQuest;
class DbUserQuest;
class EventsManager;

// One quest's line: its name, progress bar and count, reward, and the collect button, covered
// while the quest cannot be collected; its badge is the quest's entry of the quest badges.
class UI_Quest_Item : public UI_Base {
public:
    UI_BINDING(Objects, Badge, GetBlock);
    UI_BINDING(Transforms, ProcessImage);
    UI_BINDING(Texts, QuestText, GetText, RewardText, ProgressText);

    static constexpr int InProgressTextId = 144;
    static constexpr int ClaimTextId = 14;
    static constexpr int ClaimedTextId = 2;

    UI_Quest_Item();
    ~UI_Quest_Item() override;

    void Init() override;
    void SetInfo(const DbQuest& row);

    DbUserQuest* Quest() const { return _quest; }
    // The collect button's condition: the quest's badge entry (on exactly when collectable).
    bool Condition() const;
    void OnGetButtonClicked();
    // The bar's fill, min(Count / Goal, 1).
    float Progress() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenQuestChanged();
    void UpdateBadge();

    DbUserQuest* _quest = nullptr;
    std::unique_ptr<EventsManager> _questEventManager;
    std::unique_ptr<EventsManager> _badgeEventManager;
};
