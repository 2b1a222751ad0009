#pragma once

#include "engine/Core/Component.h"

// The pulse of a red-dot badge: its object's scale swells and settles over and over while it is
// shown. Hiding it stops the pulse where it is and puts the scale back.
class RepeatingScale : public Engine::Component {
public:
    static constexpr float Period = 0.8f;  // seconds per swell
    static constexpr float Amount = 0.15f; // largest growth

    // The scale the pulse gives at a time into it.
    static float ScaleAt(float seconds);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float _elapsed = 0;
};
