#pragma once

#include "UIBases/UI_Popup.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Tweens/TweenHandle.h"

namespace Engine {
class CanvasGroup;
}

// A failure banner: shown for half a second, faded out over 1.5 s, then closed.
class UI_StageFailed : public UI_Popup {
public:
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float FadeSeconds = 1.5f;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}
    float Alpha() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::TweenHandle _fade;
    Engine::RoutineHandle _wait;
};
