/*
 * Turns a press into callbacks, tweens and a timed repeat. A press records its event and, when
 * long clicks have listeners, starts one coroutine. Release and click end its repeat by clearing
 * flags, and disabling also kills it. Play filters and records the effects, then hands them to the
 * static DoEffect, which can also be called with some other transform.
 */
#include "UIBases/UI_EventHandler.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Tweens/TweenSequence.h"
#include "engine/Tweens/Tweens.h"

void UI_EventHandler::OnPointerDown(const UIPointerEvent& e) {
    _lastPress = e;
    OnPointerDownHandler.Invoke(e);
    Play(DownEffect, true);
    if (!OnLongClickHandler.Empty()) {
        // An older wait must end first: after a release and a new press within 0.5 s it would find
        // _isPointDown true again and run a second repeat loop.
        Engine::Routines::Kill(_routine);
        _routine = Engine::Routines::Run(LongClick(Engine::Ref<UI_EventHandler>(this)), "", Owner());
    }
}

void UI_EventHandler::OnPointerUp(const UIPointerEvent& e) {
    _isLongTimeStarted = false;
    Play(UpEffect, false);
    OnPointerUpHandler.Invoke(e);
    _isPointDown = false;
}

void UI_EventHandler::OnPointerClick(const UIPointerEvent& e) {
    if (_isLongTimeStarted)
        _isLongTimeStarted = false;
    else if (!OnLongClickHandler.Empty())
        OnLongClickHandler.Invoke(e);
    if (!OnClickHandler.Empty()) OnClickHandler.Invoke(e);
}

Engine::Routine UI_EventHandler::LongClick(Engine::Ref<UI_EventHandler> self) {
    self->_isPointDown = true;
    // self is tested after each wait because the object may be gone by then. Held for 0.75 s, the
    // handler fires at about 0.5, 0.6 and 0.7 s.
    co_await Engine::WaitSeconds(LongClickTriggerTime);
    if (!self || !self->_isPointDown) co_return;
    self->_isLongTimeStarted = true;
    while (self && self->_isLongTimeStarted) {
        self->OnLongClickHandler.Invoke(self->_lastPress);
        co_await Engine::WaitSeconds(LongClickedDistance);
        if (!self) co_return;
        self->Play(self->LongClickEffect, false);
    }
}

void UI_EventHandler::OnDisable() {
    // A hidden element can no longer be released, so its hold ends here.
    Engine::Routines::Kill(_routine);
    _isPointDown = false;
    _isLongTimeStarted = false;
}

void UI_EventHandler::Play(Define::UIEffect effect, bool pressed) {
    if (effect != Define::UIEffect::Bounce && effect != Define::UIEffect::BiBounce) return;
    // Other effects return above, so the last real effect stays recorded.
    _lastEffect = effect;
    _lastEffectPressed = pressed;
    DoEffect(GetTransform(), effect, pressed);
}

void UI_EventHandler::DoEffect(Engine::Transform* transform, Define::UIEffect effect, bool pressed) {
    if (transform == nullptr) return;
    const Engine::Vec3 shrink = Define::Shrink;
    const Engine::Vec3 one{1, 1, 1};
    switch (effect) {
    case Define::UIEffect::Bounce:
        // Running tweens on the transform are ended first, or two would write the same scale.
        Engine::Tweens::KillTarget(transform, true);
        if (pressed)
            Engine::Tweens::Scale(transform, shrink, 0.2f).SetEase(Engine::Ease::InQuart);
        else
            Engine::Tweens::Scale(transform, one, 0.2f).SetEase(Engine::Ease::OutBounce);
        break;
    case Define::UIEffect::BiBounce: {
        Engine::Tweens::KillTarget(transform, true);
        // Both halves run in one sequence, 0.05 + 0.05 = 0.1 s, whatever pressed says.
        auto seq = std::make_unique<Engine::TweenSequence>();
        auto in = Engine::TweenSequence::MakeScale(transform, shrink, 0.05f);
        in->SetEase(Engine::Ease::InQuart);
        auto out = Engine::TweenSequence::MakeScale(transform, one, 0.05f);
        out->SetEase(Engine::Ease::OutBounce);
        seq->Append(std::move(in));
        seq->Append(std::move(out));
        seq->SetTarget(transform);
        Engine::TweenSequence::Play(std::move(seq));
        break;
    }
    default: break;
    }
}
