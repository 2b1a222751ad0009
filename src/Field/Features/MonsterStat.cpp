#include "Field/Features/MonsterStat.h"

#include "Controller/LevelController.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Utils/EventsManager.h"
#include "Field/Monster.h"

#include "engine/Core/Transform.h"

namespace {
// The bar is searched from the parent of the monster's object, or from the object itself when it
// has no parent.
Engine::GameObject* RootOf(Monster* owner) {
    Engine::Transform* parent = owner ? owner->GetTransform()->Parent() : nullptr;
    return parent ? parent->Owner() : (owner ? owner->Owner() : nullptr);
}
} // namespace

MonsterStat::MonsterStat(Monster* owner) : Stat(RootOf(owner)) {
    // A field opened without records has no stage to follow; the values then come at each spawn.
    if (owner != nullptr && DbUserLevel::IsSet()) {
        EventsManager::Config config;
        config.Handler = [this] { WhenStageChanged(); };
        config.UpdatedField = {&DbUserLevel::Get(0).Stage};
        _stageEvents = std::make_unique<EventsManager>(owner, std::move(config));
    }
}

MonsterStat::~MonsterStat() {
    if (_stageEvents) _stageEvents->Dispose();
}

const DbMonster* MonsterStat::Row() const { return _monster.Find(); }

void MonsterStat::SetMonster(const DbMonster& monster, bool isBoss) {
    _monster = DbRow<DbMonster>(monster);
    _isBoss = isBoss;
    WhenStageChanged();
}

void MonsterStat::WhenStageChanged() {
    if (_monster.Find() == nullptr) return;
    const LevelController& level = LevelController::I();
    Attack = static_cast<int64_t>(_monster->AttackMultiplier * static_cast<float>(level.GetMonsterAttack()));
    maxHp = Hp = level.GetMonsterHp();
    SetHpBar();
    SetAttackRange(_monster->AttackRange);
}
