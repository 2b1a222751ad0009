#pragma once

#include "Controller/LevelPreview.h"
#include "UIBases/UI_Popup.h"

#include <string>

class LevelPointLevel;
class StatLevel;

// What the next level of a stat gives, opened by a long press on the stat's line before the
// player spends: the level and value now and after it, and its price (gold, or one level point).
// A tap anywhere closes it.
class UI_StatPreview : public UI_Popup {
public:
    UI_BINDING(Texts, NameText, LevelText, ValueText, CostText);
    UI_BINDING(Objects, CostRow, MaxText, GoldIcon, PointIcon);

    // Opens the preview (or refreshes the one already on top) for the stat.
    static UI_StatPreview* Show(const StatLevel& stat);
    static UI_StatPreview* Show(const LevelPointLevel& stat);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    // name: the stat's language text; gold: the price is paid in gold (else in level points).
    void Set(const std::string& name, const LevelPreview& preview, float multiply, const std::string& form, bool gold);

private:
    static UI_StatPreview* Open();
};
