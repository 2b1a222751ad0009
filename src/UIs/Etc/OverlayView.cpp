#include "UIs/Etc/OverlayView.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

#include <algorithm>

OverlayView::OverlayView() = default;

OverlayView::~OverlayView() {
    if (UI_ServiceOverlay* screen = _screen.Get()) {
        screen->OnPress = nullptr;
        screen->Owner()->SetActive(false);
    }
}

void OverlayView::Present(const Platform::OverlayRequest& request,
                          std::function<void(Platform::OverlayAnswer)> answer) {
    _queue.push_back(Pending{request, std::move(answer), 0});
    Refresh();
}

float OverlayView::SecondsLeft() const {
    if (_queue.empty() || _queue.front().request.Kind != Platform::OverlayKind::RewardedAd) return 0;
    const Pending& top = _queue.front();
    return std::max(0.0f, top.request.CountdownSeconds - top.shownSeconds);
}

void OverlayView::Pressed(UI_ServiceOverlay::Press press) {
    if (_queue.empty()) return;
    using P = UI_ServiceOverlay::Press;
    const bool ad = _queue.front().request.Kind == Platform::OverlayKind::RewardedAd;
    if (ad) {
        if (press != P::Close) return;
        // Closed before the countdown ran out: no reward.
        Answer(SecondsLeft() > 0 ? Platform::OverlayAnswer::Declined : Platform::OverlayAnswer::Accepted);
        return;
    }
    if (press == P::Yes)
        Answer(Platform::OverlayAnswer::Accepted);
    else if (press == P::No)
        Answer(Platform::OverlayAnswer::Declined);
}

void OverlayView::Back() {
    if (_queue.empty()) return;
    if (_queue.front().request.Kind == Platform::OverlayKind::RewardedAd)
        Pressed(UI_ServiceOverlay::Press::Close);
    else
        Answer(Platform::OverlayAnswer::Declined);
}

void OverlayView::Answer(Platform::OverlayAnswer answer) {
    // Off the queue before the answer runs: a second press, or a request the answer makes,
    // never meets this one again.
    Pending done = std::move(_queue.front());
    _queue.pop_front();
    Refresh();
    if (done.answer) done.answer(answer);
}

void OverlayView::Tick() {
    if (_queue.empty()) return;
    _queue.front().shownSeconds += Engine::Time::UnscaledDeltaTime();
    Refresh();
}

void OverlayView::Refresh() {
    UI_ServiceOverlay* screen = _screen.Get();
    if (_queue.empty()) {
        if (screen) screen->Owner()->SetActive(false);
        return;
    }
    if (!screen || !screen->Owner()->ActiveSelf()) {
        screen = Manager::UI().ShowSingleUI<UI_ServiceOverlay>();
        _screen = Engine::Ref<UI_ServiceOverlay>(screen);
        screen->OnPress = [this](UI_ServiceOverlay::Press p) { Pressed(p); };
    }
    screen->Show(_queue.front().request, SecondsLeft());
}
