#pragma once

#include "Services/OfflineRewards.h"
#include "UIBases/UI_Popup.h"

// "While you were away": how long the player was gone and what the hero earned meanwhile (already
// paid and saved when it opens). OK and the close button close it.
class UI_OfflineReward : public UI_Popup {
public:
    UI_BINDING(Objects, CloseButton, OkButton);
    UI_BINDING(Texts, AwayText, RewardText);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    void SetPayment(const OfflineRewards::Payment& payment);
    // "3h 05m" style: whole hours and minutes (at least one minute shown as 0m).
    static std::string AwayClock(double seconds);
};
