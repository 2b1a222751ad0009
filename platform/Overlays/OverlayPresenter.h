#pragma once

#include <functional>
#include <string>

namespace Platform {

// The small screens an outside service puts over the game: the sign-in confirm, the rewarded ad
// with its countdown and close button, the purchase confirm. The game draws them (it owns the
// screen); the services only ask and wait for the answer.
enum class OverlayKind { SignIn, RewardedAd, Purchase };

struct OverlayRequest {
    OverlayKind Kind = OverlayKind::SignIn;
    std::string Title;
    std::string Text;
    // The ad's countdown: the close button ends it early, without the reward.
    float CountdownSeconds = 0;
};

// Accepted: confirmed, or for an ad watched to the end of its countdown and closed.
// Declined: cancelled, or for an ad closed early.
enum class OverlayAnswer { Accepted, Declined };

const char* OverlayKindName(OverlayKind kind);

class OverlayPresenter {
public:
    virtual ~OverlayPresenter() = default;
    // `answer` is called once, on the game's main loop.
    virtual void Present(const OverlayRequest& request, std::function<void(OverlayAnswer)> answer) = 0;
};

} // namespace Platform
