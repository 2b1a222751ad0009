#pragma once

#include "UIBases/UI_Base.h"

#include <memory>

class EventsManager;

// The level block of the character screen's level view: level, experience bar and percentage, the
// level points held, and the long-pressable level-up button, covered while the experience does not
// reach the next level.
class UI_Level : public UI_Base {
public:
    UI_BINDING(Texts, LevelText, ExpPercentageText, LevelPointText);
    UI_BINDING(Transforms, ExpImage);
    UI_BINDING(Objects, Badge, LevelUpBlock);

    UI_Level();
    ~UI_Level() override;

    void Init() override;
    // The button's condition: the level-up badge.
    static bool CanLevelUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenExpChanged();
    void WhenPointChanged();
    void WhenBadgeChanged();

    std::unique_ptr<EventsManager> _expEvents;
    std::unique_ptr<EventsManager> _pointEvents;
    std::unique_ptr<EventsManager> _badgeEvents;
};
