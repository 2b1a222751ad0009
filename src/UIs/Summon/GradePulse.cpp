#include "UIs/Summon/GradePulse.h"

#include "UIs/Utils/GradeColors.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"

#include <cmath>
#include <numbers>

void GradePulse::SetGrade(GradeType grade) { _tint = GradeColors::Of(grade); }

float GradePulse::AlphaAt(float seconds) {
    const float wave = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * seconds / Period);
    return 0.45f + 0.5f * wave;
}

void GradePulse::Update() {
    _elapsed += Engine::Time::DeltaTime();
    const float alpha = AlphaAt(_elapsed);
    if (auto* image = GetComponent<Engine::Image>()) image->SetColor({_tint.R, _tint.G, _tint.B, alpha});
    const float scale = 1.0f + Swell * (alpha - 0.45f) / 0.5f;
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}
