#pragma once

#include "platform/Overlays/OverlayPresenter.h"

#include <map>
#include <vector>

namespace Platform {

class MainLoop;

// Stands in for the player where no one can press anything (headless runs): answers every overlay
// with the answer set for its kind, a fixed number of frames later; an ad is answered once its
// countdown has run at `framesPerSecond`.
class AutoPresenter final : public OverlayPresenter {
public:
    AutoPresenter(MainLoop& loop, float framesPerSecond = 60);

    void SetAnswer(OverlayKind kind, OverlayAnswer answer) { _answers[kind] = answer; }
    OverlayAnswer AnswerFor(OverlayKind kind) const;
    void Present(const OverlayRequest& request, std::function<void(OverlayAnswer)> answer) override;

    // What was asked so far (kind and title), for the state report.
    const std::vector<OverlayRequest>& Asked() const { return _asked; }

private:
    MainLoop& _loop;
    float _framesPerSecond;
    std::map<OverlayKind, OverlayAnswer> _answers;
    std::vector<OverlayRequest> _asked;
};

} // namespace Platform
