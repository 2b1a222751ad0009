#pragma once

#include "UIBases/UI_Popup.h"
#include "UIs/Utils/TabStrip.h"

#include <memory>
#include <vector>

class EventsManager;
class UI_Quest_Item;

// The quest popup: every quest of the table on three tabs (repeat, daily, weekly), each line with
// its progress and collect button; a tab's badge lights while some quest of its cycle can be
// collected, whichever tab is open.
class UI_Quest : public UI_Popup {
public:
    UI_BINDING(Transforms, SelectedTab, TabParent);
    UI_BINDING(Objects, RepeatView, DailyView, WeeklyView, RepeatBadge, DailyBadge, WeeklyBadge);
    UI_BINDING(TabButtons, RepeatTab, DailyTab, WeeklyTab);
    UI_BINDING(Texts, RepeatTab, DailyTab, WeeklyTab);

    UI_Quest();
    ~UI_Quest() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    void OnTabClicked(TabButtons tab);
    int ShownTab() const { return _tabs.Current(); }
    const std::vector<UI_Quest_Item*>& Items() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBadge();

    TabStrip _tabs;
    std::vector<UI_Quest_Item*> _items;
    std::unique_ptr<EventsManager> _badgeEventManager;
};
