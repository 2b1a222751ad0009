#pragma once

#include <functional>
#include <string>

namespace Platform {

class MainLoop;
class OverlayPresenter;

// The rewarded-ad stand-in for one ad unit: Load() fills it (or fails, when fill is off), Show()
// puts the full-screen ad with its countdown over the game; watching to the end earns the reward,
// and every show ends with Closed. A shown ad is used up; load the next one.
class RewardedAd {
public:
    struct Options {
        std::string UnitId;
        bool Fill = true;
        float CountdownSeconds = 5;
    };

    RewardedAd(MainLoop& loop, OverlayPresenter& presenter, Options options);

    // The events; each runs on the main loop.
    std::function<void()> OnLoaded;
    std::function<void(const std::string& reason)> OnFailedToLoad;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnClosed;

    void Load();
    bool IsLoaded() const { return _loaded; }
    bool IsShowing() const { return _showing; }
    // False (and nothing shown) when no ad is loaded or one is showing.
    bool Show();

    void SetFill(bool fill) { _options.Fill = fill; }
    const Options& Settings() const { return _options; }
    int LoadRequests() const { return _loadRequests; }

private:
    MainLoop& _loop;
    OverlayPresenter& _presenter;
    Options _options;
    bool _loading = false;
    bool _loaded = false;
    bool _showing = false;
    int _loadRequests = 0;
};

} // namespace Platform
