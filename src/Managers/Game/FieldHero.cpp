#include "Managers/Game/FieldHero.h"

// The hero joins the field here once its component lands.
bool FieldHero::Exists() { return false; }
std::optional<Engine::Vec3> FieldHero::Position() { return std::nullopt; }
void FieldHero::Attacked(int64_t) {}
void FieldHero::Spawn(float, float) {}
void FieldHero::GameOver() {}
