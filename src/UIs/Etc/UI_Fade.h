#pragma once

#include "engine/Core/Component.h"
#include "engine/Tweens/TweenHandle.h"

#include <functional>

namespace Engine {
class Image;
}

// The black overlay between the scenes, made from the template "UI/Scene/UI_Fade": a full-screen
// image on its own canvas in front of everything. It fades the screen to black before a scene
// loads, and from black when the next scene starts. It lets touches through.
class UI_Fade : public Engine::Component {
public:
    static constexpr float Seconds = 0.5f;
    // In front of every screen.
    static constexpr int SortingOrder = 200;

    // Finds the image and puts the canvas in front; a fade under way stops.
    void Init();
    // Clear to black, then finish.
    void FadeIn(std::function<void()> finish);
    // Black to clear, then the overlay removes itself.
    void FadeOut();

    // How black the screen is now, 0 to 1.
    float Alpha() const;

protected:
    void OnDestroy() override;

private:
    void Fade(float from, float to, std::function<void()> done);
    void SetAlpha(float alpha);

    Engine::Image* _fade = nullptr;
    Engine::TweenHandle _tween;
};
