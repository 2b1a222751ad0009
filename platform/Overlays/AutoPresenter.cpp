/*
 * Answers overlay requests without a player: Present notes the request, picks the answer for its
 * kind and hands it over from a step posted to the main loop. While an ad's countdown has frames
 * left, the step posts itself again. The presenter must outlive those steps, which use its loop
 * reference.
 */
#include "platform/Overlays/AutoPresenter.h"

#include "platform/Core/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform {

const char* OverlayKindName(OverlayKind kind) {
    switch (kind) {
    case OverlayKind::SignIn: return "SignIn";
    case OverlayKind::RewardedAd: return "RewardedAd";
    case OverlayKind::Purchase: return "Purchase";
    }
    return "SignIn";
}

AutoPresenter::AutoPresenter(MainLoop& loop, float framesPerSecond) : _loop(loop), _framesPerSecond(framesPerSecond) {}

OverlayAnswer AutoPresenter::AnswerFor(OverlayKind kind) const {
    auto it = _answers.find(kind);
    return it == _answers.end() ? OverlayAnswer::Accepted : it->second;
}

void AutoPresenter::Present(const OverlayRequest& request, std::function<void(OverlayAnswer)> answer) {
    _asked.push_back(request);
    // Fixed at this point: a later SetAnswer does not change an overlay already asked.
    OverlayAnswer given = AnswerFor(request.Kind);
    // A watched ad takes its countdown; an early close and every confirm take the loop's delay.
    int frames = 0;
    if (request.Kind == OverlayKind::RewardedAd && given == OverlayAnswer::Accepted)
        frames = static_cast<int>(std::ceil(request.CountdownSeconds * _framesPerSecond));
    auto remaining = std::make_shared<int>(frames);
    auto step = std::make_shared<std::function<void()>>();
    // At least 1, so the count shrinks even with no delay set. With a delay of 3, an ad of 0.125 s
    // at 60 frames per second rounds up to 8 frames and runs 5, 2, -1: answered by the third step.
    const int perPost = std::max<int>(1, static_cast<int>(_loop.Settings().DelayFrames));
    *step = [this, remaining, step, answer, given, perPost] {
        *remaining -= perPost;
        if (*remaining > 0) {
            _loop.Post(*step);
            return;
        }
        answer(given);
        *step = nullptr; // breaks the cycle
    };
    _loop.Post(*step);
}

} // namespace Platform
