#pragma once

namespace Engine {

// Easing curves for tweens: progress t in [0, 1] -> eased value, 0 at 0 and 1 at 1 exactly.
// Back and elastic curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// t outside [0, 1] is clamped.
float ApplyEase(Ease ease, float t);

} // namespace Engine
