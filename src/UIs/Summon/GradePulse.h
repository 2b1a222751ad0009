#pragma once

#include "Data/Enums/GradeType.h"

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

// The halo behind a high-grade card of a summon's result: tinted with the grade's colour, it
// brightens and swells and settles over and over while shown, so the rare finds stand out.
class GradePulse : public Engine::Component {
public:
    static constexpr float Period = 1.2f; // seconds per pulse
    static constexpr float Swell = 0.12f; // largest growth
    // The grades that get a halo and the reveal sound.
    static constexpr bool StandsOut(GradeType grade) { return grade >= GradeType::Unique; }

    void SetGrade(GradeType grade);
    // How bright the halo is at a time into the pulse: 0.45 to 0.95 alpha.
    static float AlphaAt(float seconds);

protected:
    void OnEnable() override { _elapsed = 0.0f; }
    void Update() override;

private:
    Engine::Color _tint = Engine::Color::White();
    float _elapsed = 0.0f;
};
