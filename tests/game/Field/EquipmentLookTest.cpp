#include "game/ShippedResourcesFixture.h"

#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Field/Features/EquipmentLook.h"
#include "GameRegistration.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/Prefab.h"

#include <optional>

namespace {

class EquipmentLookTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        DbWeapon sword;
        sword.Id = 7;
        sword.Resource = "Weapon07";
        DbWeapon bow;
        bow.Id = 9;
        bow.Resource = "Weapon09";
        DbWeapon::SetRecords({sword, bow});
        DbAccessory ring;
        ring.Id = 3;
        ring.Grade = GradeType::Rare;
        ring.Resource = "Accessory03";
        DbAccessory::SetRecords({ring});
        DbUserEquip::Init(DbUserEquip::GetInitials());
        DbUserEquip::Get(0).Weapon.SetValue(7);
        hero = Engine::Resources::Load<Engine::Prefab>("Prefabs/Characters/Player")->Instantiate();
        rig = hero->GetTransform()->GetChild(0)->GetChild(0);
    }
    void TearDown() override {
        Engine::GameObject::Destroy(hero);
        Frames(1);
        DbUserEquip::Init(std::nullopt);
        ShippedResourcesTest::TearDown();
    }
    Engine::SpriteRenderer* Part(const char* path) const {
        return rig->Find(path)->Owner()->GetComponent<Engine::SpriteRenderer>();
    }
    static std::shared_ptr<const Engine::Sprite> Field(const char* name) {
        return Engine::Atlas::LoadSprite("Field", name);
    }

    Engine::GameObject* hero = nullptr;
    Engine::Transform* rig = nullptr;
};

} // namespace

TEST_F(EquipmentLookTest, TheHeroWearsWhatIsEquippedAndFollowsChanges) {
    ASSERT_NE(rig->Owner()->GetComponent<EquipmentLook>(), nullptr);
    Frames(1);
    EXPECT_EQ(Part("ArmFront/Weapon")->GetSprite(), Field("Hero_Weapon07"));
    EXPECT_FALSE(rig->Find("Accessory")->Owner()->ActiveSelf()) << "no accessory worn";

    DbUserEquip::Get(0).Weapon.SetValue(9);
    DbUserEquip::Get(0).Accessory.SetValue(3);
    Frames(2);
    EXPECT_EQ(Part("ArmFront/Weapon")->GetSprite(), Field("Hero_Weapon09"));
    EXPECT_TRUE(rig->Find("Accessory")->Owner()->ActiveSelf());
    // The cape is chosen by the accessory's grade, Rare, and not by its Resource, unlike the
    // weapon.
    EXPECT_EQ(Part("Accessory")->GetSprite(), Field("Hero_Cape_Rare"));

    // An Id with no row (a damaged save) keeps the last look rather than showing nothing.
    DbUserEquip::Get(0).Weapon.SetValue(99);
    Frames(2);
    EXPECT_EQ(Part("ArmFront/Weapon")->GetSprite(), Field("Hero_Weapon09"));
}
