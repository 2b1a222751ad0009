/*
 * Keeps a rewarded ad loaded and ties its reward to the action a caller passed in. Start() hooks
 * the handlers to the shared ad object and asks for the first load; ShowAd() stores the action,
 * and the earned-reward callback takes it out and runs it. A close or a failed load leads to
 * another load, so a later press can find an ad. Without open game services the component stays
 * idle.
 */
#include "Services/AdManager.h"

#include "Controller/CurrencyController.h"
#include "Controller/QuestController.h"
#include "Services/GameServices.h"

#include "platform/Ads/RewardedAd.h"
#include "platform/Config/PlatformConfig.h"

#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

#include <algorithm>

// With a first delay of 5 and a cap of 60 the delays run 5, 10, 20, 40, then 60: the fifth failure
// doubles 40 to 80 and the final min brings it back to the cap.
float AdManager::RetryDelay(int failures, float first, float cap) {
    float delay = first;
    for (int i = 1; i < failures && delay < cap; ++i) delay *= 2;
    return std::min(delay, cap);
}

void AdManager::Start() {
    if (!GameServices::IsOpen()) {
        Engine::Log::Warning("AdManager: no ads service; ads are off");
        return;
    }
    Platform::RewardedAd& ad = GameServices::Ad();
    _adUnitId = ad.Settings().UnitId;
    ad.OnFailedToLoad = [this](const std::string& reason) { HandleRewardedAdFailedToLoad(reason); };
    ad.OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    ad.OnClosed = [this] { HandleRewardedAdClosed(); };
    ad.OnLoaded = [this] { _failedLoads = 0; };
    LoadRewardedAd();
}

// The handlers capture this component, while the ad object is held by GameServices, so they are
// emptied before the component goes.
void AdManager::OnDestroy() {
    if (!GameServices::IsOpen()) return;
    Platform::RewardedAd& ad = GameServices::Ad();
    ad.OnFailedToLoad = nullptr;
    ad.OnUserEarnedReward = nullptr;
    ad.OnClosed = nullptr;
    ad.OnLoaded = nullptr;
}

bool AdManager::IsLoaded() const { return GameServices::IsOpen() && GameServices::Ad().IsLoaded(); }

void AdManager::LoadRewardedAd() {
    if (GameServices::IsOpen()) GameServices::Ad().Load();
}

void AdManager::ShowAd(std::function<void()> afterAd) {
    // A player with the ad skip gets the action at once, and it still counts as a watched ad for
    // the quest.
    if (CurrencyController::I().HaveAdSkip()) {
        if (afterAd) afterAd();
        QuestController::I().DoQuests(QuestType::AdWatch, 1);
        return;
    }
    if (!IsLoaded()) {
        // Dropped: the player presses again once an ad is there.
        if (!_retryPending) LoadRewardedAd();
        return;
    }
    // Stored before Show(), because the reward callback looks for it in _afterAd.
    _afterAd = std::move(afterAd);
    GameServices::Ad().Show();
}

void AdManager::HandleUserEarnedReward() {
    ++_rewards;
    // Taken out before it runs: whatever happens next, it cannot run a second time.
    std::function<void()> action = std::move(_afterAd);
    _afterAd = nullptr;
    if (action) action();
    QuestController::I().DoQuests(QuestType::AdWatch, 1);
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& reason) {
    ++_failedLoads;
    const auto& c = GameServices::Config().Ads;
    _lastRetryDelay = RetryDelay(_failedLoads, c.FirstRetrySeconds, c.MaxRetrySeconds);
    Engine::Log::Warning("AdManager: the rewarded ad did not load (" + reason + "); next try in " +
                         std::to_string(_lastRetryDelay) + " s");
    // While this is set, ShowAd() starts no load of its own, so pressing the button does not cut
    // the delay short.
    _retryPending = true;
    Engine::Routines::CallDelayed(
        _lastRetryDelay,
        [this] {
            _retryPending = false;
            LoadRewardedAd();
        },
        Owner());
}

void AdManager::HandleRewardedAdClosed() {
    // An ad closed early leaves no action behind for a later reward.
    _afterAd = nullptr;
    LoadRewardedAd();
}
