#include "UIs/Etc/UI_Fade.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Tweens/Tweens.h"

// The overlay itself comes with OnEnable; a new fade replaces one under way.
void UI_Fade::Init() { Engine::Tweens::Kill(_tween); }

void UI_Fade::FadeIn(std::function<void()> finish) {
    Init();
    Fade(0.0f, 1.0f, std::move(finish));
}

void UI_Fade::FadeOut() {
    Init();
    Engine::Ref<UI_Fade> self(this);
    Fade(1.0f, 0.0f, [self] {
        if (UI_Fade* f = self.Get()) Engine::GameObject::Destroy(f->Owner());
    });
}

void UI_Fade::Fade(float from, float to, std::function<void()> done) {
    _alpha = from;
    Engine::Ref<UI_Fade> self(this);
    _tween = Engine::Tweens::Float(from, to, Seconds,
                                   [self](float a) {
                                       if (UI_Fade* f = self.Get()) f->_alpha = a;
                                   })
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([done = std::move(done)] {
                     if (done) done();
                 });
}

void UI_Fade::Draw(Engine::Renderer& r, float scale) const {
    if (_alpha <= 0) return;
    const Engine::Vec2 size = Engine::Graphics::ReferenceSize();
    Engine::ScreenDraw::Fill(r, scale, {0, 0, size.X, size.Y}, Engine::Color(0, 0, 0, _alpha));
}

void UI_Fade::OnEnable() {
    if (_overlay == 0)
        _overlay = Engine::Graphics::AddOverlay(SortingOrder, [this](Engine::Renderer& r, float s) { Draw(r, s); });
}

void UI_Fade::OnDisable() {
    if (_overlay != 0) Engine::Graphics::RemoveOverlay(_overlay);
    _overlay = 0;
}

void UI_Fade::OnDestroy() { Engine::Tweens::Kill(_tween); }
