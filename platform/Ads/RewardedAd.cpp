/*
 * Moves one ad through loading, loaded and showing, with three flags that Load() and Show() test
 * before acting. Load() reports its outcome from a posted task, not from inside the call.
 */
#include "platform/Ads/RewardedAd.h"

#include "platform/Core/MainLoop.h"
#include "platform/Overlays/OverlayPresenter.h"

namespace Platform {

RewardedAd::RewardedAd(MainLoop& loop, OverlayPresenter& presenter, Options options)
    : _loop(loop), _presenter(presenter), _options(std::move(options)) {}

void RewardedAd::Load() {
    if (_loading || _loaded || _showing) return;
    _loading = true;
    ++_loadRequests;
    // The fill is decided now, so SetFill() after this point affects only a later load.
    bool fill = _options.Fill && !_options.UnitId.empty();
    _loop.Post([this, fill] {
        _loading = false;
        if (fill) {
            _loaded = true;
            if (OnLoaded) OnLoaded();
        } else if (OnFailedToLoad) {
            OnFailedToLoad(_options.UnitId.empty() ? "no ad unit" : "no fill");
        }
    });
}

bool RewardedAd::Show() {
    if (!_loaded || _showing) return false;
    _loaded = false;
    _showing = true;
    OverlayRequest request{OverlayKind::RewardedAd, "Ad", "Rewarded ad (" + _options.UnitId + ")",
                           _options.CountdownSeconds};
    _presenter.Present(request, [this](OverlayAnswer answer) {
        // Cleared before the callbacks, so OnClosed may call Load() at once; Load() returns early
        // while showing.
        _showing = false;
        if (answer == OverlayAnswer::Accepted && OnUserEarnedReward) OnUserEarnedReward();
        if (OnClosed) OnClosed();
    });
    return true;
}

} // namespace Platform
