#pragma once

#include "engine/Core/Color.h"
#include "engine/Tweens/Tween.h"
#include "engine/Tweens/TweenHandle.h"

#include <functional>
#include <memory>

namespace Engine {

class SpriteRenderer;

// A colour (or only its alpha: a fade) from its value when the tween begins to a target value.
// Works on a sprite renderer or on anything with a colour through a getter and a setter.
class ColorTween : public Tween {
public:
    using Getter = std::function<Color()>;
    using Setter = std::function<void(Color)>;
    // alive: whether the target still exists (null: always); target: for KillTarget.
    ColorTween(Getter get, Setter set, Color to, float duration, bool alphaOnly, const void* target,
               std::function<bool()> alive = nullptr);

    bool Alive() const override { return !_alive || _alive(); }

    // Started tweens (the handle chains ease, delay, OnComplete ...). The sprite is the target.
    static TweenHandle Tint(SpriteRenderer* sprite, Color to, float duration);
    static TweenHandle Fade(SpriteRenderer* sprite, float alpha, float duration);
    static TweenHandle Tint(Getter get, Setter set, Color to, float duration, const void* target = nullptr);
    static TweenHandle Fade(Getter get, Setter set, float alpha, float duration, const void* target = nullptr);

    // Not started: for sequences.
    static std::unique_ptr<ColorTween> MakeTint(SpriteRenderer* sprite, Color to, float duration);
    static std::unique_ptr<ColorTween> MakeFade(SpriteRenderer* sprite, float alpha, float duration);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Getter _get;
    Setter _set;
    Color _from;
    Color _to;
    bool _alphaOnly;
    std::function<bool()> _alive;
};

} // namespace Engine
