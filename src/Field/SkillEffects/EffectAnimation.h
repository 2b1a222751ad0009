#pragma once

#include <functional>
#include <string_view>

#include "engine/Core/Component.h"

// Relays an animation event of a sub-object of an effect ("CallFunction") to the effect.
class EffectAnimation : public Engine::Component {
public:
    std::function<void()> Call;

    void Set(std::function<void()> call) { Call = std::move(call); }
    void CallFunction() {
        if (Call) Call();
    }
};
