#pragma once

#include "platform/Overlays/OverlayPresenter.h"

#include "engine/Graphics/Graphics.h"

#include <deque>
#include <functional>

// Draws the platform services' overlays in a window (sign-in confirm, the ad with its countdown and
// close button, the purchase confirm) over everything else, one at a time, and takes their taps.
class OverlayView final : public Platform::OverlayPresenter {
public:
    OverlayView();
    ~OverlayView() override;

    void Present(const Platform::OverlayRequest& request, std::function<void(Platform::OverlayAnswer)> answer) override;
    // Once a frame: runs the countdown and answers a tap on a button.
    void Tick();

    bool Showing() const { return !_queue.empty(); }

private:
    struct Pending {
        Platform::OverlayRequest request;
        std::function<void(Platform::OverlayAnswer)> answer;
        float shownSeconds = 0;
    };
    void Draw(Engine::Renderer& r, float scale) const;
    void Answer(Platform::OverlayAnswer answer);

    std::deque<Pending> _queue;
    Engine::Graphics::OverlayId _overlay = 0;
};
