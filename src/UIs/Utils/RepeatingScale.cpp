/*
 * Adds up frame time and turns it into an equal x and y scale, starting from rest on each enable.
 */
#include "UIs/Utils/RepeatingScale.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Tweens/Tweens.h"

#include <cmath>
#include <numbers>

float RepeatingScale::ScaleAt(float seconds) {
    float phase = std::fmod(seconds, Period) / Period;
    // Half a sine wave per period: at 0.4 s the phase is 0.5 and the scale peaks at 1.15.
    return 1.0f + Amount * std::sin(phase * std::numbers::pi_v<float>);
}

void RepeatingScale::OnEnable() { _elapsed = 0; }

void RepeatingScale::Update() {
    _elapsed += Engine::Time::DeltaTime();
    float s = ScaleAt(_elapsed);
    GetTransform()->SetLocalScale({s, s, 1});
}

void RepeatingScale::OnDisable() {
    Engine::Tweens::KillTarget(GetTransform(), false);
    GetTransform()->SetLocalScale({1, 1, 1});
}
