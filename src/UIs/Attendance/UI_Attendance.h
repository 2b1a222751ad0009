#pragma once

#include "UIBases/UI_Popup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EventsManager;
class UI_Attendance_Item;

// The daily check-in calendar: every day of the round with its reward, the days claimed marked,
// and today's claim button (covered while nothing waits). Opening it asks the backend's clock
// again, so a game left open past the day boundary offers the new day.
class UI_Attendance : public UI_Popup {
public:
    UI_BINDING(Objects, CloseButton, ClaimButton, ClaimBlock);
    UI_BINDING(Texts, ProgressText, HintText, ClaimText);

    static constexpr int32_t ProgressTextId = 26504; // "Checked in {0} of {1} days"
    static constexpr int32_t ClaimTextId = 26502;    // "Check in"
    static constexpr int32_t TomorrowTextId = 26503; // "Come back tomorrow"
    static constexpr int32_t HintTextId = 26505;     // missed days are not lost

    UI_Attendance();
    ~UI_Attendance() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    void OnClaimClicked();
    const std::vector<UI_Attendance_Item*>& Items() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::vector<UI_Attendance_Item*> _items;
    std::unique_ptr<EventsManager> _events;
};
