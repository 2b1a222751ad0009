#pragma once

#include "Services/OverlayScreen.h"
#include "UIs/Etc/UI_ServiceOverlay.h"

#include "engine/Core/Ref.h"

#include <deque>
#include <functional>

// The platform services' overlays in a window (sign-in confirm, the ad with its countdown and
// close button, the purchase confirm), one at a time on the modal UI_ServiceOverlay screen over
// everything else. Holds the waiting requests, runs the ad's countdown and answers each request
// exactly once.
class OverlayView final : public OverlayScreen {
public:
    OverlayView();
    ~OverlayView() override;

    void Present(const Platform::OverlayRequest& request, std::function<void(Platform::OverlayAnswer)> answer) override;
    // Once a frame: runs the countdown and keeps the screen up to date (made again when a scene
    // change took it away).
    void Tick() override;

    bool Showing() const override { return !_queue.empty(); }
    // The back key on an overlay: a confirm is cancelled, an ad closed (early, it pays nothing).
    void Back() override;
    // The ad's seconds still to watch, 0 when none shows or it has been watched.
    float SecondsLeft() const;

private:
    struct Pending {
        Platform::OverlayRequest request;
        std::function<void(Platform::OverlayAnswer)> answer;
        float shownSeconds = 0;
    };
    void Pressed(UI_ServiceOverlay::Press press);
    void Answer(Platform::OverlayAnswer answer);
    void Refresh();

    std::deque<Pending> _queue;
    Engine::Ref<UI_ServiceOverlay> _screen;
};
