#pragma once

#include "UIBases/UI_Popup.h"
#include "UIs/Utils/TabStrip.h"

#include <memory>
#include <vector>

class EventsManager;
class UI_LevelPoint_Item;
class UI_Stat_Item;

// The character popup: a tab strip with the gold-stat view and the level view (the other tabs only
// show a notice), one line per gold stat and per level-point stat, the batch-size buttons of both
// views, and the tab badges. Closing it ends the bottom bar's inner-popup state.
class UI_Character : public UI_Popup {
public:
    UI_BINDING(Transforms, SelectedTab, TabParent);
    UI_BINDING(Objects, StatView, LevelView, StatBadge, LevelBadge);
    UI_BINDING(TabButtons, StatTab, LevelTab, TitleTab, PromoteTab, TraitTab);
    UI_BINDING(TabTexts, StatTab, LevelTab, TitleTab, PromoteTab, TraitTab);

    UI_Character();
    ~UI_Character() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    // Stats are bought with gold.
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override;

    void OnTabClicked(TabButtons tab);
    // The tab shown now (StatTab after set-up).
    int ShownTab() const { return _tabs.Current(); }
    const std::vector<UI_Stat_Item*>& StatItems() const { return _statItems; }
    const std::vector<UI_LevelPoint_Item*>& LevelPointItems() const { return _levelPointItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenStatBadgeChanged();
    void WhenLevelBadgeChanged();

    TabStrip _tabs;
    std::vector<UI_Stat_Item*> _statItems;
    std::vector<UI_LevelPoint_Item*> _levelPointItems;
    std::unique_ptr<EventsManager> _statBadgeEvents;
    std::unique_ptr<EventsManager> _levelBadgeEvents;
};
