/*
 * Animates a colour, or just its alpha, through a getter and a setter. Begin stores the starting
 * colour and Apply writes the blended one for the eased progress. The sprite versions wrap a
 * checked reference in those functions and then share the same path. The Make functions return the
 * tween unstarted, while Tint and Fade hand it to Tweens.
 */
#include "engine/Tweens/ColorTween.h"

#include "engine/Core/Ref.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Tweens/Tweens.h"

namespace Engine {

ColorTween::ColorTween(Getter get, Setter set, Color to, float duration, bool alphaOnly, const void* target,
                       std::function<bool()> alive)
    : Tween(duration),
      _get(std::move(get)),
      _set(std::move(set)),
      _to(to),
      _alphaOnly(alphaOnly),
      _alive(std::move(alive)) {
    SetTarget(target);
    SetEase(Ease::Linear);
}

// Runs once, after any delay, so colour changes made during the delay count towards the start.
// Later loops reuse the same start.
void ColorTween::Begin() {
    if (_get && Alive()) _from = _get();
}

void ColorTween::Apply(float e) {
    if (!_set || !Alive()) return;
    if (_alphaOnly) {
        // Only the alpha moves; whatever else changes the colour meanwhile is kept.
        Color c = _get ? _get() : _from;
        // Fading from 1 to 0 with e at 0.25 writes 0.75.
        c.A = _from.A + (_to.A - _from.A) * e;
        _set(c);
    } else {
        _set(Color::Lerp(_from, _to, e));
    }
}

namespace {

// The functions hold a Ref and test it on each call, as the sprite may go away before the tween
// ends. The raw pointer is passed as the target.
std::unique_ptr<ColorTween> ForSprite(SpriteRenderer* sprite, Color to, float duration, bool alphaOnly) {
    Ref<SpriteRenderer> ref(sprite);
    return std::make_unique<ColorTween>([ref] { return ref ? ref->GetColor() : Color(); },
                                        [ref](Color c) {
                                            if (ref) ref->SetColor(c);
                                        },
                                        to, duration, alphaOnly, sprite, [ref] { return static_cast<bool>(ref); });
}

} // namespace

std::unique_ptr<ColorTween> ColorTween::MakeTint(SpriteRenderer* sprite, Color to, float duration) {
    return ForSprite(sprite, to, duration, false);
}

// The zeros are placeholders: a fade reads only the alpha of its target colour.
std::unique_ptr<ColorTween> ColorTween::MakeFade(SpriteRenderer* sprite, float alpha, float duration) {
    return ForSprite(sprite, Color(0, 0, 0, alpha), duration, true);
}

TweenHandle ColorTween::Tint(SpriteRenderer* sprite, Color to, float duration) {
    return Tweens::Add(MakeTint(sprite, to, duration));
}

TweenHandle ColorTween::Fade(SpriteRenderer* sprite, float alpha, float duration) {
    return Tweens::Add(MakeFade(sprite, alpha, duration));
}

// No alive check is passed, so the tween counts as alive throughout. Whatever the getter and
// setter refer to must outlast it.
TweenHandle ColorTween::Tint(Getter get, Setter set, Color to, float duration, const void* target) {
    return Tweens::Add(std::make_unique<ColorTween>(std::move(get), std::move(set), to, duration, false, target));
}

TweenHandle ColorTween::Fade(Getter get, Setter set, float alpha, float duration, const void* target) {
    return Tweens::Add(
        std::make_unique<ColorTween>(std::move(get), std::move(set), Color(0, 0, 0, alpha), duration, true, target));
}

} // namespace Engine
