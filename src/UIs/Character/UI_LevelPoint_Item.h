#pragma once

#include "UIBases/UI_Base.h"

#include <memory>

class DbLevelPoint;
class EventsManager;
class LevelPointLevel;

// One level-point stat's line: level and value, a long-pressable level-up button for the chosen
// batch (one point a level), a reset button that opens the reset popup, their covers, and the
// level-point badge. A long press on the stat itself shows what the next level gives.
class UI_LevelPoint_Item : public UI_Base {
public:
    UI_BINDING(Texts, LevelText, StatText);
    UI_BINDING(Objects, Badge, LevelUpBlock, ResetBlock);

    UI_LevelPoint_Item();
    ~UI_LevelPoint_Item() override;

    void Init() override;
    void SetInfo(const DbLevelPoint& row);

    LevelPointLevel* Level() const { return _level; }
    // The level-up button's condition: the batch, or what is left of it, is covered by the points.
    bool CanLevelUp() const;
    bool CanReset() const;
    void LevelUp();
    void OpenReset();
    void ShowPreview();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenLevelChanged();
    void WhenBadgeChanged();
    void SetLevelUpBlock();

    LevelPointLevel* _level = nullptr;
    std::unique_ptr<EventsManager> _levelEvents;
    std::unique_ptr<EventsManager> _badgeEvents;
};
