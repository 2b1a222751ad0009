#include "Managers/Game/FieldHero.h"

#include "Field/Features/PlayerStat.h"
#include "Field/Player.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/SpriteRenderer.h"

bool FieldHero::Exists() { return Manager::Exists() && Manager::Player() != nullptr; }

std::optional<Engine::Vec3> FieldHero::Position() {
    if (!Manager::Exists()) return std::nullopt;
    if (Player* hero = Manager::Player()) return hero->Position();
    return std::nullopt;
}

std::optional<Engine::Rect> FieldHero::BarRect() {
    if (!Manager::Exists()) return std::nullopt;
    Player* hero = Manager::Player();
    Engine::Transform* frame = hero ? hero->GetStat().hpBarParent.Get() : nullptr;
    if (frame == nullptr || !frame->Owner()->ActiveInHierarchy()) return std::nullopt;
    const auto* sprite = frame->Owner()->GetComponent<Engine::SpriteRenderer>();
    if (sprite == nullptr) return std::nullopt;
    return sprite->WorldRect();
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
