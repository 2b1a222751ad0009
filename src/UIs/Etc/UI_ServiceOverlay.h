#pragma once

#include "UIBases/UI_Scene.h"

#include "platform/Overlays/OverlayPresenter.h"

#include <functional>
#include <string>

// The outside services' overlays as one modal screen over every popup: the sign-in and purchase
// confirms on a panel, the rewarded ad over the whole screen with its countdown and close button.
// Its full-screen blocker takes every pointer while it shows, so nothing below is pressed. Shown
// as a single UI by OverlayView, which owns the queue and answers; the screen only reports presses.
class UI_ServiceOverlay : public UI_Scene {
public:
    static constexpr int SortingOrder = 1000;
    enum class Press { Yes, No, Close };

    UI_BINDING(Objects, Blocker, ConfirmPanel, AdPanel, YesButton, NoButton, CloseButton);
    UI_BINDING(Texts, TitleText, MessageText, DetailText, YesText, NoText, CountdownText, AdHintText);
    UI_BINDING(Images, CountdownFill, CloseImage);

    void Init() override;
    bool NeedRaycast() const override { return true; }

    // Where the buttons' presses go.
    std::function<void(Press)> OnPress;
    // Shows the request: its kind's panel and texts in the player's language; for an ad the
    // seconds left of its countdown (0 once watched).
    void Show(const Platform::OverlayRequest& request, float secondsLeft);

protected:
    void OnEnable() override;

private:
    void Report(Press press);
    void FollowLanguage();

    std::string _language;
};
