#pragma once

#include "engine/Core/Component.h"

#include <functional>
#include <string>

// Rewarded ads: shows one and runs the caller's action once the viewer has earned the reward.
// Lives on "@Managers" (reached through Manager::Ad()).
//
// A failed load is retried after a delay that doubles from the first one up to a cap (the
// settings file's ads.firstRetrySeconds and ads.maxRetrySeconds), not at once without end; the
// stored action runs at most once, and never after the ad it was stored for has closed.
class AdManager : public Engine::Component {
public:
    std::string _adUnitId;

    void Start() override;
    void OnDestroy() override;

    void LoadRewardedAd();
    void ShowAd(std::function<void()> afterAd);

    void HandleUserEarnedReward();
    void HandleRewardedAdFailedToLoad(const std::string& reason);
    void HandleRewardedAdClosed();

    bool IsLoaded() const;
    int FailedLoads() const { return _failedLoads; }
    float LastRetryDelay() const { return _lastRetryDelay; }
    int Rewards() const { return _rewards; }
    // The delay before reloading after `failures` failed loads in a row.
    static float RetryDelay(int failures, float first, float cap);

private:
    std::function<void()> _afterAd;
    int _failedLoads = 0;
    float _lastRetryDelay = 0;
    int _rewards = 0;
    bool _retryPending = false;
};
