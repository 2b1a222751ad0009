#pragma once

#include "Controller/Ports/UIReward.h"
#include "UIBases/UI_Popup.h"

#include "engine/Core/Ref.h"

#include <string>
#include <vector>

class UI_StageRewardItem;

// What a stage clear paid, in up to four slots below "Rewards"; closes itself 3 s after Set.
class UI_StageClear : public UI_Popup {
public:
    static constexpr float Seconds = 3.0f;
    static constexpr size_t MaxSlots = 4;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    // Fills the slots (more than four rewards show the first four), hides the rest, plays the
    // reward sound and starts the close timer.
    void Set(const std::vector<UIReward>& rewards);
    // Slots shown now.
    int ShownSlots() const;
    // The text of the named child ("CountText", "NameText") of every shown slot, in slot order.
    std::vector<std::string> ShownTexts(const char* child) const;

private:
    std::vector<Engine::Ref<UI_StageRewardItem>> _items;
    bool _isInitialized = false;
};
