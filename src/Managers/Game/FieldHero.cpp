/*
 * Passes the field's questions and orders on to the Player that Manager holds, asking for it anew
 * on each call, so a missing manager or hero gives false, an empty position or no effect instead
 * of a null access.
 */
#include "Managers/Game/FieldHero.h"

#include "Field/Player.h"
#include "Managers/Manager.h"

bool FieldHero::Exists() { return Manager::Exists() && Manager::Player() != nullptr; }

std::optional<Engine::Vec3> FieldHero::Position() {
    if (!Manager::Exists()) return std::nullopt;
    if (Player* hero = Manager::Player()) return hero->Position();
    return std::nullopt;
}

void FieldHero::Attacked(int64_t attack) {
    if (!Manager::Exists()) return;
    if (Player* hero = Manager::Player()) hero->Attacked(attack);
}

void FieldHero::Spawn(float x, float y) {
    if (!Manager::Exists()) return;
    if (Player* hero = Manager::Player()) hero->Spawn(x, y);
}

void FieldHero::GameOver() {
    if (!Manager::Exists()) return;
    if (Player* hero = Manager::Player()) hero->GameOver();
}
