/*
 * Covers what the equip controller does with the equip record: a weapon, an accessory and a row of
 * four skill slots. Tests compare the record before and after a call, count writes through
 * AnyValueChanged to catch needless ones, and read the totals controller to see that bonuses
 * follow the equipped item.
 */
#include "ProgressionFixture.h"

#include "Controller/EquipController.h"

namespace {

class EquipControllerTest : public ProgressionFixture {
protected:
    static EquipController& C() { return EquipController::I(); }
    static DbUserEquip& Equip() { return DbUserEquip::Get(0); }
    // Replaces the equip record with one whose skill slots are given; -1 marks an empty slot.
    // Tests call it before they subscribe, so that their handlers sit on the new record.
    static void SetSlots(const std::vector<int32_t>& slots) {
        DbUserEquip::List list;
        list.push_back(std::make_unique<DbUserEquip>(0, 0, 0, slots));
        DbUserEquip::Init(std::move(list));
    }
    static std::vector<int32_t> Slots() { return Equip().Skills.ToList(); }
    static const DbUserSkill& Skill(int32_t id) { return DbUserSkill::Get(id); }
};

TEST_F(EquipControllerTest, EquippingAWeaponOrAccessoryAddsItsBonusOnceAndNotAgain) {
    // Edits a copy of the rows and installs it before StartField. Index 1 is item 2: 50 % attack
    // on a base of 10 gives 15, and 100 % hp on 10 gives 20.
    auto weapons = DbWeapon::All();
    weapons[1].EquipAttack = 50;
    DbWeapon::SetRecords(weapons);
    auto accessories = DbAccessory::All();
    accessories[1].EquipHp = 100;
    DbAccessory::SetRecords(accessories);
    StartField();
    DbUserWeapon::Get(2).Count.SetValue(1); // owned
    DbUserAccessory::Get(2).Count.SetValue(1);
    TotalStatController& totals = TotalStatController::I();
    int writes = 0;
    Equip().AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) { ++writes; });

    EXPECT_FALSE(C().IsEquipped(DbUserWeapon::Get(2)));
    C().Equip(DbUserWeapon::Get(2));
    EXPECT_TRUE(C().IsEquipped(DbUserWeapon::Get(2)));
    EXPECT_EQ(Equip().Weapon.Value(), 2);
    EXPECT_EQ(totals.Attack(), 15); // 10 x 1.5
    C().Equip(DbUserAccessory::Get(2));
    EXPECT_EQ(Equip().Accessory.Value(), 2);
    EXPECT_EQ(totals.Hp(), 20);
    EXPECT_EQ(writes, 2);

    int hpUpdates = Player.MaxHpUpdates;
    C().Equip(DbUserWeapon::Get(2));
    C().Equip(DbUserAccessory::Get(2));
    EXPECT_EQ(writes, 2);                      // nothing written, nothing saved
    EXPECT_EQ(Player.MaxHpUpdates, hpUpdates); // nothing recomputed

    C().Equip(DbUserWeapon::Get(1)); // the bonus moves with the equipped weapon
    EXPECT_FALSE(C().IsEquipped(DbUserWeapon::Get(2)));
    EXPECT_EQ(totals.Attack(), 10);
}

TEST_F(EquipControllerTest, TryEquipFillsTheFirstEmptySlot) {
    SetSlots({3, -1, 2, -1});
    EXPECT_TRUE(C().TryEquip(Skill(1)));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{3, 1, 2, -1}));
    EXPECT_TRUE(C().IsEquipped(Skill(1)));
    EXPECT_EQ(C().SlotOf(Skill(1)), 1);

    int writes = 0;
    Equip().AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) { ++writes; });
    // True means the skill is equipped afterwards, not that a slot changed.
    EXPECT_TRUE(C().TryEquip(Skill(2))); // already in a slot
    EXPECT_EQ(Slots(), (std::vector<int32_t>{3, 1, 2, -1}));
    EXPECT_EQ(writes, 0);
}

TEST_F(EquipControllerTest, WithEverySlotTakenTryEquipRefusesAndChangesNothing) {
    SetSlots({3, 4, 2, 5});
    int writes = 0;
    Equip().AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) { ++writes; });
    EXPECT_FALSE(C().TryEquip(Skill(1)));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{3, 4, 2, 5}));
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(C().IsEquipped(Skill(1)));
}

TEST_F(EquipControllerTest, ChangeEquipReplacesASlotAndNeverDoublesASkill) {
    SetSlots({3, -1, 2, -1});
    int hpUpdates = Player.MaxHpUpdates;
    // Skill 1 was in no slot, so skill 3 is simply pushed out.
    C().ChangeEquip(0, Skill(1));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{1, -1, 2, -1}));
    EXPECT_GT(Player.MaxHpUpdates, hpUpdates); // hp was recomputed too

    C().ChangeEquip(3, Skill(2)); // skill 2 leaves slot 2 and trades places with what was in 3
    EXPECT_EQ(Slots(), (std::vector<int32_t>{1, -1, -1, 2}));
    // Slot 0 holds skill 1 and slot 3 holds skill 2, so the two swap.
    C().ChangeEquip(0, Skill(2));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{2, -1, -1, 1}));

    // Slots run from 0 to 3; index 4 throws and leaves the slots as they were.
    EXPECT_THROW(C().ChangeEquip(4, Skill(3)), std::runtime_error);
    EXPECT_EQ(Slots(), (std::vector<int32_t>{2, -1, -1, 1}));
}

} // namespace
