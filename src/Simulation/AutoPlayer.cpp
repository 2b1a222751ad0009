#include "Simulation/AutoPlayer.h"

#include "Utils/SessionState.h"

#include "Controller/AccessoryController.h"
#include "Controller/CurrencyController.h"
#include "Controller/EquipController.h"
#include "Controller/LevelController.h"
#include "Controller/LevelPointController.h"
#include "Controller/QuestController.h"
#include "Controller/SettingController.h"
#include "Controller/SkillController.h"
#include "Controller/StatController.h"
#include "Controller/WeaponController.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/PlayerData.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Scenes/FieldScene.h"

#include "engine/Core/GameObject.h"

#include <array>
#include <vector>

namespace {

constexpr double ActInterval = 0.5;
constexpr double ProgressRetry = 30.0;
// A dungeon stage that was lost is tried again after this long; meanwhile the one below it is played.
constexpr double DungeonRetry = 1800.0;

// Shared by all the helpers below and replaced as a whole by Reset, so a new field here needs a
// default that suits the start of a run.
struct Timers {
    double nextAct = 0;
    double nextProgressCheck = 0;
    // Whose turn it is: an index into PointStats here, and into Kinds for the summon below.
    int nextLevelPoint = 0;
    int nextSummon = 0;
    // Per dungeon: the stage last entered, and until when its loss sends the player one stage lower.
    std::array<int32_t, 2> enteredStage{0, 0};
    // The dungeon's record at that entry. If it has not moved by the next visit, the try did not
    // clear the stage.
    std::array<int32_t, 2> enteredRecord{0, 0};
    std::array<double, 2> lowerUntil{0, 0};
};

Timers& T() { return SessionState::Current().Get<Timers>(); }

void KeepAutoSwitchesOn(double now) {
    const DbUserSetting& setting = *DbUserSetting::Find(0);
    if (!setting.IsAutoSkill.Value()) SettingController::I().ChangeAutoSkill();
    // Automatic skills are checked on every act, automatic progress only every 30 s: after a check
    // at 100 s, progress turned off at 101 s stays off until 130 s.
    if (now < T().nextProgressCheck) return;
    T().nextProgressCheck = now + ProgressRetry;
    if (!setting.IsAutoProgress.Value()) SettingController::I().ChangeAutoProgress();
}

void TakeLevels() {
    while (LevelController::CanLevelUp() && !LevelController::IsMaxLevel()) LevelController::I().LevelUp();
    static constexpr StatType PointStats[] = {StatType::Attack, StatType::Hp};
    for (int guard = 0; guard < 1000 && CurrencyController::Data().LevelPoint.Value() > 0; ++guard) {
        bool bought = false;
        // The turn moves on after each try, bought or not. With attack due but refused, hp is
        // tried in the same pass and attack is due again next. When both refuse, the remaining
        // points are kept.
        for (int tries = 0; tries < 2 && !bought; ++tries) {
            bought = LevelPointController::I().BuyLevels(PointStats[T().nextLevelPoint], 1);
            T().nextLevelPoint = (T().nextLevelPoint + 1) % 2;
        }
        if (!bought) break;
    }
}

// Combat power one more level adds, per gold it costs; 0 when it cannot be bought at all.
double PowerPerGold(StatLevel& stat) {
    // Ruling out a cost of 0 or less also protects the division below.
    if (stat.CanLevelUp(1, false) == 0 || stat.Cost() <= 0 || stat.Power() == nullptr) return 0;
    PowerType power = PowerType::None;
    switch (stat.GetStatType()) {
    case StatType::Attack: power = PowerType::GoldAttack; break;
    case StatType::Hp: power = PowerType::GoldHp; break;
    case StatType::CriticalProbability: power = PowerType::GoldCriticalProbability; break;
    case StatType::CriticalDamageRate: power = PowerType::GoldCriticalDamageRate; break;
    // A stat outside the four cases is worth 0 and so is never chosen by BuyGoldStats.
    default: return 0;
    }
    // A gain of 50 for 200 gold gives 0.25 and beats a gain of 90 for 600 gold, which gives 0.15.
    return static_cast<double>(DbPower::Get(power).Value) / static_cast<double>(stat.Cost());
}

void BuyGoldStats() {
    for (int guard = 0; guard < 1000; ++guard) {
        StatLevel* best = nullptr;
        double bestValue = 0;
        for (StatLevel* stat : {&StatController::Attack(), &StatController::Hp(), &StatController::HpRecovery(),
                                &StatController::CriticalProbability(), &StatController::CriticalDamageRate()}) {
            double value = PowerPerGold(*stat);
            // The strict comparison leaves best null when every stat is worth 0, and gives a tie
            // to the stat listed first.
            if (value > bestValue) best = stat, bestValue = value;
        }
        // The values are worked out again after each single level, since a purchase can change the
        // next cost. A refused purchase ends the loop instead of falling back to the second best.
        if (best == nullptr || !StatController::I().BuyLevels(best->GetStatType(), 1)) return;
    }
}

// Pays the summon of `type` as the summon screen does: the larger offer when the dia pay for it.
bool Summon(SummonType type) {
    // The offer for true is reached only when the dia do not cover the one for false.
    for (bool first : {false, true}) {
        const DbSummonProduct& offer = DbSummonProduct::Get(type, first);
        if (!CurrencyController::I().HaveIt(CurrencyType::Dia, offer.Cost)) continue;
        CurrencyController::I().TryUseDia(offer.Cost);
        if (type == SummonType::Weapon)
            WeaponController::I().AddRandom(offer.Counts);
        else if (type == SummonType::Accessory)
            AccessoryController::I().AddRandom(offer.Counts);
        else
            SkillController::I().AddRandom(offer.Counts);
        return true;
    }
    return false;
}

void SummonWhenAffordable() {
    static constexpr SummonType Kinds[] = {SummonType::Weapon, SummonType::Accessory, SummonType::Skill};
    for (int guard = 0; guard < 100; ++guard) {
        // The turn moves only after a paid summon. A kind that cannot be afforded keeps its turn,
        // and the dia are saved for it.
        if (!Summon(Kinds[T().nextSummon])) return;
        T().nextSummon = (T().nextSummon + 1) % 3;
    }
}

// What an equipped item adds, at its growth level.
int64_t EquipValue(const DbUserWeapon& w) {
    // Widened before the multiplication so that the product is computed in 64 bits. A base of 100
    // with 5 per growth level is worth 150 at growth 10.
    return static_cast<int64_t>(w.Meta().EquipAttack) +
           static_cast<int64_t>(w.Meta().EquipGrowthAttack) * w.Growth.Value();
}
int64_t EquipValue(const DbUserAccessory& a) {
    return static_cast<int64_t>(a.Meta().EquipHp) + static_cast<int64_t>(a.Meta().EquipGrowthHp) * a.Growth.Value();
}
// Skills rank by full grade, then growth, then awakening.
int64_t EquipValue(const DbUserSkill& s) {
    // Grade 3, growth 20 and awakening 2 give 300202. The ranking holds while awakening stays
    // below 10 and growth below 10000, so that no part spills into the one above it.
    return static_cast<int64_t>(s.Meta().FullGrade) * 100000 + s.Growth.Value() * 10 + s.Awakening.Value();
}

template <typename Record>
std::vector<Record*> OwnedStrongestFirst() {
    std::vector<Record*> owned = Record::GetAll([](const Record& r) { return r.Have.Value(); });
    // A stable sort keeps items of equal value in the order GetAll gave them, so ties are not
    // reshuffled by the sort.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const Record* a, const Record* b) { return EquipValue(*a) > EquipValue(*b); });
    return owned;
}

template <typename Record>
void EquipStrongest() {
    std::vector<Record*> owned = OwnedStrongestFirst<Record>();
    // With nothing owned the equipment is left as it is.
    if (!owned.empty()) EquipController::I().Equip(*owned.front());
}

void EquipStrongestSkills() {
    std::vector<DbUserSkill*> owned = OwnedStrongestFirst<DbUserSkill>();
    EquipController& equip = EquipController::I();
    for (size_t i = 0; i < owned.size() && i < static_cast<size_t>(DbUserEquip::SkillSlotCount); ++i) {
        if (equip.IsEquipped(*owned[i])) continue;
        if (equip.TryEquip(*owned[i])) continue;
        // Every slot is taken: the weakest equipped skill makes room.
        for (size_t j = owned.size(); j-- > i + 1;) {
            // The search runs from the weakest owned skill up to the one just after i, so a
            // stronger skill is never displaced. With four slots, skills A to E in order of
            // strength and B to E equipped, A takes the slot of E.
            if (!equip.IsEquipped(*owned[j])) continue;
            equip.ChangeEquip(equip.SlotOf(*owned[j]), *owned[i]);
            break;
        }
    }
}

// Growth paid in its stones, then awakening at the growth cap, strongest item first, as often as affordable.
template <typename Record, typename Rules>
void GrowAndAwaken(Rules& rules, CurrencyType growthStone) {
    CurrencyController& currency = CurrencyController::I();
    // The order is fixed before any stones are spent; growth during the loop does not reorder the
    // items.
    for (Record* item : OwnedStrongestFirst<Record>()) {
        for (int guard = 0; guard < 200; ++guard) {
            if (rules.CanGrowth(*item)) {
                // Too few stones ends the work on this item only. A weaker item still gets its
                // chance, as its price may be lower.
                if (!currency.TryUse(growthStone, rules.GetGrowthStoneCount(*item))) break;
                rules.Growth(*item);
            } else if (rules.CanAwakening(*item)) {
                if (!currency.TryUse(CurrencyType::AwakeningStone, rules.GetAwakeningStoneCount(*item))) break;
                rules.Awakening(*item);
            } else {
                break;
            }
        }
    }
}

void CollectQuests() {
    for (DbUserQuest* quest : DbUserQuest::GetAll([](const DbUserQuest& q) { return q.CanRewarded(); }))
        QuestController::I().GetReward(*quest);
}

// The toughest monster of this kind (boss or not) on a field stage already cleared: a dungeon stage whose
// monsters are no tougher is worth a ticket's try.
int64_t ClearedMonsterHp(StageType type) {
    const DbUserLevel& level = LevelController::Data();
    // On stage 12, stage 12 counts only once its clear flag is set; until then 11 is the highest
    // cleared.
    int32_t cleared = level.IsStageClear.Value() ? level.Stage.Value() : level.Stage.Value() - 1;
    // Stays 0 when no cleared stage has this type, and DungeonStage then turns down any stage
    // whose monsters have hp.
    int64_t hp = 0;
    DbStageLevel::ForEach([&](const DbStageLevel& row) {
        if (row.Id <= cleared && row.StageType == type) hp = std::max(hp, row.MonsterHp);
    });
    return hp;
}

// Returns the stage to enter, or 0 to keep the ticket. If stage 7 was entered at record 7 and the
// record is still 7, stage 6 is played for the next 1800 s. Entering 6 replaces the remembered
// stage, so that easier try does not count as another loss and does not extend the wait.
template <typename Level>
int32_t DungeonStage(size_t which, const DbField<int32_t>& record, double now) {
    Timers& t = T();
    // The last entry was not cleared (its record did not move): play one stage lower for a while.
    if (t.enteredStage[which] != 0 && t.enteredStage[which] == record.Value() &&
        t.enteredRecord[which] == record.Value())
        t.lowerUntil[which] = now + DungeonRetry;
    // Capped at the table's size, in case the record stands beyond the last stage.
    int32_t stage = std::min(record.Value(), Level::Count());
    if (now < t.lowerUntil[which]) stage = std::min(stage, record.Value() - 1);
    if (stage < 1 || !Level::Have(stage)) return 0;
    const Level& row = Level::Get(stage);
    return row.MonsterHp <= ClearedMonsterHp(row.StageType) ? stage : 0;
}

void SpendDungeonTickets(double now) {
    FieldManager& field = Manager::Field();
    if (field.CurDungeon.Value() != Define::DungeonType::Field || field.IsGameOver()) return;
    const DbUserCurrency& currency = CurrencyController::Data();
    DbUserLevel& level = LevelController::Data();
    struct Choice {
        // The field `which` is the dungeon's index in the Timers arrays, so it must match the
        // index given to DungeonStage.
        Define::DungeonType type;
        size_t which;
        int64_t tickets;
        DbField<int32_t>* record;
    };
    for (const Choice& c : {Choice{Define::DungeonType::AwakeningStone, 0, currency.AwakeningDungeonTicket.Value(),
                                   &level.AwakeningStoneDungeonStage},
                            Choice{Define::DungeonType::SkillGrowthStone, 1, currency.SkillGrowthDungeonTicket.Value(),
                                   &level.SkillGrowthStoneDungeonStage}}) {
        if (c.tickets <= 0) continue;
        int32_t stage = c.which == 0 ? DungeonStage<DbAwakeningDungeonLevel>(0, *c.record, now)
                                     : DungeonStage<DbSkillGrowthDungeonLevel>(1, *c.record, now);
        if (stage == 0) continue;
        // Stage and record are noted before entering, because the next visit compares them with
        // the record to detect a loss.
        T().enteredStage[c.which] = stage;
        T().enteredRecord[c.which] = c.record->Value();
        field.EnterDungeon(c.type, stage);
        // One entry per act: the player is leaving the field, so the second dungeon gets a turn
        // only when the first has no ticket or no suitable stage.
        return;
    }
}

} // namespace

void AutoPlayer::Reset() { T() = Timers{}; }

void AutoPlayer::Act(double now) {
    if (now < T().nextAct) return;
    // Checked before the next act is scheduled, so the first call after the scene and save are
    // ready acts at once.
    if (Engine::FindObjectOfType<FieldScene>() == nullptr || !PlayerData::IsLoadComplete()) return;
    T().nextAct = now + ActInterval;
    KeepAutoSwitchesOn(now);
    TakeLevels();
    BuyGoldStats();
    SummonWhenAffordable();
    WeaponController::I().MergeAll();
    AccessoryController::I().MergeAll();
    GrowAndAwaken<DbUserWeapon>(WeaponController::I(), CurrencyType::WeaponGrowthStone);
    GrowAndAwaken<DbUserAccessory>(AccessoryController::I(), CurrencyType::AccessoryGrowthStone);
    GrowAndAwaken<DbUserSkill>(SkillController::I(), CurrencyType::SkillGrowthStone);
    // Equipping follows merging and growing so that the ranking uses the new growth levels. The
    // dungeon step stays last, as it takes the player off the field with the equipment just
    // chosen.
    EquipStrongest<DbUserWeapon>();
    EquipStrongest<DbUserAccessory>();
    EquipStrongestSkills();
    CollectQuests();
    SpendDungeonTickets(now);
}
