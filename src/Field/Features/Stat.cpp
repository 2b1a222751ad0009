/*
 * Keeps a unit's health and mirrors it on its bar. The constructor looks the bar up once, and each
 * method that changes Hp ends in SetHpBar, so code that writes Hp or maxHp directly has to call it
 * too.
 */
#include "Field/Features/Stat.h"

#include "Controller/PlayController.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"

#include <algorithm>

Stat::Stat(Engine::GameObject* root) {
    if (root == nullptr) return;
    if (Engine::Transform* bar = Util::FindChild<Engine::Transform>(root, "Hp", true)) {
        hpBar = bar;
        _hpScale = bar->LocalScale();
        if (Engine::Transform* frame = bar->Parent()) {
            hpBarParent = frame;
            _hpRight = frame->LocalScale();
            // Only x changes sign: a mirrored frame under a mirrored root comes out unmirrored.
            _hpLeft = {-_hpRight.X, _hpRight.Y, _hpRight.Z};
        }
    }
}

bool Stat::Attacked(int64_t minus) {
    Hp = std::max<int64_t>(Hp - minus, 0);
    SetHpBar();
    return Hp == 0;
}

void Stat::Recovery(int64_t recoveryHp) {
    // The cap also brings an Hp standing above maxHp down to it.
    Hp = std::min(Hp + recoveryHp, maxHp);
    SetHpBar();
}

void Stat::ApplyMaxHp(int64_t newMaxHp, bool needReset) {
    const int64_t old = maxHp;
    maxHp = newMaxHp;
    // From 40 of 100, a maximum of 150 gives 90 of 150, while a maximum of 80 leaves 40.
    if (needReset || Hp == 0)
        Hp = maxHp;
    else if (maxHp - old >= 1)
        Hp += maxHp - old;
    SetHpBar();
}

float Stat::Ratio() const {
    // Also avoids 0 / 0 before any values are set.
    if (Hp == 0) return 0.0f;
    return static_cast<float>(Hp) / static_cast<float>(maxHp);
}

void Stat::SetHpBar() {
    const float ratio = Ratio();
    _hpScale.X = ratio;
    if (Engine::Transform* bar = hpBar.Get()) bar->SetLocalScale(_hpScale);
    if (_isBoss) PlayController::I().SetBossHp(ratio);
}

void Stat::Flip(bool isLeft) {
    if (Engine::Transform* frame = hpBarParent.Get()) frame->SetLocalScale(isLeft ? _hpLeft : _hpRight);
}
