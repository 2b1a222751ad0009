#pragma once

#include <cstdint>
#include <optional>

#include "engine/Core/Rect.h"
#include "engine/Core/Vec3.h"

// What the field and its monsters need of the hero, in one place: where it stands and a hit on
// it. Nothing while no hero is on the field (fixtures without one).
struct FieldHero {
    static bool Exists();
    static std::optional<Engine::Vec3> Position();
    // Its health bar's frame in world units, while shown.
    static std::optional<Engine::Rect> BarRect();
    static void Attacked(int64_t attack);
    static void Spawn(float x, float y);
    static void GameOver();
};
