#pragma once

#include "engine/Core/Component.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Tweens/TweenHandle.h"

#include <functional>

namespace Engine {
class Renderer;
}

// The black overlay between the scenes, made from the template "UI/Scene/UI_Fade": it fades the
// screen to black before a scene loads, and from black when the next scene starts.
class UI_Fade : public Engine::Component {
public:
    static constexpr float Seconds = 0.5f;
    // In front of every screen.
    static constexpr int SortingOrder = 200;

    void Init();
    // Clear to black, then finish.
    void FadeIn(std::function<void()> finish);
    // Black to clear, then the overlay removes itself.
    void FadeOut();

    // How black the screen is now, 0 to 1.
    float Alpha() const { return _alpha; }
    void Draw(Engine::Renderer& renderer, float scale) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fade(float from, float to, std::function<void()> done);

    float _alpha = 0;
    Engine::TweenHandle _tween;
    Engine::Graphics::OverlayId _overlay = 0;
};
