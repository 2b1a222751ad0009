#include "Managers/Game/FieldHero.h"

#include "Field/Player.h"
#include "Managers/Manager.h"

bool FieldHero::Exists() { return Manager::Player() != nullptr; }

std::optional<Engine::Vec3> FieldHero::Position() {
    if (Player* player = Manager::Player()) return player->Position();
    return std::nullopt;
}

void FieldHero::Attacked(int64_t attack) {
    if (Player* player = Manager::Player()) player->Attacked(attack);
}

void FieldHero::Spawn(float x, float y) {
    if (Player* player = Manager::Player()) player->Spawn(x, y);
}

void FieldHero::GameOver() {
    if (Player* player = Manager::Player()) player->GameOver();
}
