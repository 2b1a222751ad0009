#pragma once

#include "UIBases/UI_Base.h"
#include "UIs/Utils/PriceButtonLook.h"

#include <memory>

class DbStat;
class EventsManager;
class StatLevel;

// One gold stat's line of the character screen: its level, value and the price of the chosen batch
// of levels, a long-pressable level-up button covered and greyed while it cannot buy (the price in
// red when the gold is short), and the stat's badge. A
// long press on the stat itself (not the button) shows what the next level gives.
class UI_Stat_Item : public UI_Base {
public:
    UI_BINDING(Texts, LevelText, StatText, CostText);
    UI_BINDING(Objects, Badge, LevelUpBlock);

    UI_Stat_Item();
    ~UI_Stat_Item() override;

    void Init() override;
    void SetInfo(const DbStat& stat);

    StatLevel* Level() const { return _statLevel; }
    // The button's condition: the batch, or what is left of it, can be paid now.
    bool CanLevelUp() const;
    // The gold purchase of the chosen batch.
    void LevelUp();
    void ShowPreview();
    const PriceButtonLook& LevelUpLook() const { return _look; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenLevelChanged();
    void WhenBadgeChanged();
    void SetBlock();

    StatLevel* _statLevel = nullptr;
    std::unique_ptr<EventsManager> _levelEvents;
    std::unique_ptr<EventsManager> _badgeEvents;
    PriceButtonLook _look;
};
