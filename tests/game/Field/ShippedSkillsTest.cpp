#include "game/ShippedResourcesFixture.h"

#include <filesystem>
#include <string>

#include "Controller/EquipController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "Field/SkillEffects/SkillEffect.h"
#include "GameRegistration.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"
#include "Scenes/GameScenes.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"

namespace {

// The shipped game on the field of a new player, every skill of the shipped table owned at full
// awakening, fired one after another next to a monster that cannot die.
class ShippedSkillsTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        Engine::Random::Seed(11);
        StaticTables::LoadAll();
        DbUserSetting::List settings;
        settings.push_back(
            std::make_unique<DbUserSetting>(0, false, false, Define::Language::English, 0.0f, 0.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
        PlayerData::LoadNewPlayer();
        GameRegistration::Components();
        GameScenes::Register();
        Engine::SceneManager::LoadScene("Field");
        Frames(2);
    }

    // A monster of the first kind beside the hero that no skill can kill.
    static Monster* Dummy() {
        FieldManager& field = Manager::Field();
        const DbMonster& kind = DbMonster::Get(1);
        Engine::GameObject* root =
            Manager::Resource().Instantiate("Characters/" + kind.Resource, 5, field.MonsterParent()->GetTransform());
        EXPECT_NE(root, nullptr);
        auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<Monster>();
        monster->Spawn(FieldManager::PlayerStart.X + 0.6f, FieldManager::PlayerStart.Y);
        monster->Init(field.AddMonster(monster), kind, false);
        monster->Stat().maxHp = monster->Stat().Hp = 1'000'000'000'000LL;
        return monster;
    }
};

TEST_F(ShippedSkillsTest, EveryShippedSkillFiresAndItsEffectsEnd) {
    Player* hero = Manager::Player();
    ASSERT_NE(hero, nullptr) << "the field scene spawns the hero";
    Monster* dummy = Dummy();
    ASSERT_GT(DbSkill::Count(), 0);
    Engine::Log::ResetErrorCount();
    DbSkill::ForEach([&](const DbSkill& skill) {
        SCOPED_TRACE(testing::Message() << "skill " << skill.Id << " (" << skill.EffectTemplate << ")");
        DbUserSkill& owned = DbUserSkill::Get(skill.Id);
        owned.Have.SetValue(true);
        owned.Count.SetValue(1);
        owned.Awakening.SetValue(5);
        // Owning a skill raises the hp total, which sets the hero's maximum: the hero's health
        // is made endless after that.
        hero->GetStat().maxHp = hero->GetStat().Hp = 1'000'000'000'000LL;
        // A stage change refills monsters to the stage's health: keep the dummy standing.
        if (!dummy->IsValid()) dummy = Dummy();
        dummy->Stat().maxHp = dummy->Stat().Hp = 1'000'000'000'000LL;
        const int64_t before = dummy->Stat().Hp;
        ASSERT_TRUE(Manager::Skill().UseSkill(skill.Id));
        Frames(10 * 60);
        const bool hurts = std::any_of(skill.ToDos.begin(), skill.ToDos.end(), [](const SkillToDo& t) {
            return t.Type == SkillType::Attack || t.Type == SkillType::DotAttack || t.Type == SkillType::TargetAttack;
        });
        if (hurts) {
            EXPECT_LT(dummy->Stat().Hp, before) << "its damage landed";
        }
        for (const auto& e : Manager::Skill().Effects())
            ADD_FAILURE() << "still live after 10 s: " << (e.Get() ? e->gameObject()->Name() : std::string("(gone)"));
        Manager::Skill().ClearAll();
        EXPECT_NE(hero->State(), Player::PlayerState::Die);
        EXPECT_EQ(Engine::Log::ErrorCount(), 0);
        Engine::Log::ResetErrorCount();
    });
}
} // namespace

namespace {
// Counts the strike events the hero's clips send to its object.
struct StrikeProbe : Engine::Component {
    int Strikes = 0;
    void Count() { ++Strikes; }
};

// The shipped attack clip sets the rhythm: one strike per play, back to back while a target stays
// in reach.
TEST_F(ShippedSkillsTest, TheHeroStrikesOncePerAttackClip) {
    Player* hero = Manager::Player();
    ASSERT_NE(hero, nullptr);
    hero->GetStat().maxHp = hero->GetStat().Hp = 1'000'000'000'000LL;
    Monster* dummy = Dummy();
    dummy->Stun(100.0f);
    Engine::AnimationEvents::Register<StrikeProbe>("OnAttackHit", &StrikeProbe::Count);
    auto* probe = hero->gameObject()->AddComponent<StrikeProbe>();
    Frames(2);
    ASSERT_EQ(hero->State(), Player::PlayerState::Action);
    Frames(6 * 60);
    // 0.6 s a clip at attack speed 1: ten plays in 6 s.
    EXPECT_GE(probe->Strikes, 9);
    EXPECT_LE(probe->Strikes, 11);
    EXPECT_LT(dummy->Stat().Hp, dummy->Stat().maxHp);
}
} // namespace
