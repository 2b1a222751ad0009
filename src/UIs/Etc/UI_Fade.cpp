/*
 * Runs one linear alpha tween on a black image, in either direction. FadeIn and FadeOut both go
 * through Init, which drops a running tween and looks up the image, then through Fade, which sets
 * the start alpha and tweens to the end one. FadeIn hands its caller's callback on, while FadeOut
 * destroys the overlay's object at the end.
 */
#include "UIs/Etc/UI_Fade.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

void UI_Fade::Init() {
    Engine::Tweens::Kill(_tween);
    _fade = GetComponent<Engine::Image>();
    if (_fade == nullptr) Engine::Log::Error("the fade overlay \"" + Owner()->Name() + "\" has no image");
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        // Also when it lies under another screen's canvas, as the login scene's does.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SortingOrder);
    }
}

void UI_Fade::FadeIn(std::function<void()> finish) {
    Init();
    Fade(0.0f, 1.0f, std::move(finish));
}

void UI_Fade::FadeOut() {
    Init();
    // The callback goes through a Ref and does nothing if the overlay is already gone.
    Engine::Ref<UI_Fade> self(this);
    Fade(1.0f, 0.0f, [self] {
        if (UI_Fade* f = self.Get()) Engine::GameObject::Destroy(f->Owner());
    });
}

float UI_Fade::Alpha() const { return _fade ? _fade->GetColor().A : 0.0f; }

void UI_Fade::SetAlpha(float alpha) {
    if (_fade) _fade->SetColor(Engine::Color(0, 0, 0, alpha));
}

void UI_Fade::Fade(float from, float to, std::function<void()> done) {
    // Applied at once, so the image doesn't keep its old alpha until the first tween step.
    SetAlpha(from);
    Engine::Ref<UI_Fade> self(this);
    _tween = Engine::Tweens::Float(from, to, Seconds,
                                   [self](float a) {
                                       if (UI_Fade* f = self.Get()) f->SetAlpha(a);
                                   })
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([done = std::move(done)] {
                     if (done) done();
                 });
}

void UI_Fade::OnDestroy() { Engine::Tweens::Kill(_tween); }
