#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/SavedMember.h"

// The saved item and quest lists ("Weapons", "Accessories", "Skills", "Quests"). Member names are
// the saved member names, letter for letter.
namespace Stores {

// One saved weapon, accessory or skill (the three lists share the layout).
struct ItemSave {
    int32_t id = 0;
    int32_t cnt = 0;
    int32_t aw = 0;
    int32_t gr = 0;
    bool have = false;

    ItemSave() = default;
    ItemSave(int32_t id, int32_t cnt, int32_t aw, int32_t gr, bool have)
        : id(id), cnt(cnt), aw(aw), gr(gr), have(have) {}
    template <typename Record>
    explicit ItemSave(const Record& r)
        : id(r.Id()), cnt(r.Count.Value()), aw(r.Awakening.Value()), gr(r.Growth.Value()), have(r.Have.Value()) {}
    bool operator==(const ItemSave&) const = default;
    using Self = ItemSave;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(id), SAVED_MEMBER(cnt), SAVED_MEMBER(aw), SAVED_MEMBER(gr), SAVED_MEMBER(have)};
    }
};

using Weapon = ItemSave;
using Accessory = ItemSave;
using Skill = ItemSave;

struct Quest {
    int32_t id = 0;
    int32_t cnt = 0;
    bool isRewarded = false;
    int32_t toDo = 0; // the QuestType's number

    Quest() = default;
    Quest(int32_t id, int32_t cnt, bool isRewarded, int32_t toDo)
        : id(id), cnt(cnt), isRewarded(isRewarded), toDo(toDo) {}
    explicit Quest(const DbUserQuest& r);
    bool operator==(const Quest&) const = default;
    using Self = Quest;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(id), SAVED_MEMBER(cnt), SAVED_MEMBER(isRewarded), SAVED_MEMBER(toDo)};
    }
};

// The four saved lists, read back.
struct Have {
    static constexpr const char* WeaponsKey = "Weapons";
    static constexpr const char* AccessoriesKey = "Accessories";
    static constexpr const char* SkillsKey = "Skills";
    static constexpr const char* QuestsKey = "Quests";

    std::vector<Weapon> weapon;
    std::vector<Accessory> accessory;
    std::vector<Skill> skill;
    std::vector<Quest> quest;

    // The saved texts of the current records, in table order.
    static std::string GetWeapon();
    static std::string GetAccessory();
    static std::string GetSkill();
    static std::string GetQuest();

    // Reads the four texts. Throws SnapshotError naming the key and the element that does not read,
    // including an id saved twice.
    static Have FromJson(std::string_view weapons, std::string_view accessories, std::string_view skills,
                         std::string_view quests);

    // The records for the tables as they are now, in table order: saved values where the list has
    // the row, initial records for rows added since the save. Saved ids the table no longer has
    // are dropped with a warning in the log.
    DbUserWeapon::List ConvertToWeapon() const;
    DbUserAccessory::List ConvertToAccessory() const;
    DbUserSkill::List ConvertToSkill() const;
    // Daily quests reset when dayDiff > 0, weekly quests when isNewWeek; repeat quests never. The
    // saved ToDo is kept.
    DbUserQuest::List ConvertToQuest(int32_t dayDiff, bool isNewWeek) const;

    bool operator==(const Have&) const = default;
};

} // namespace Stores
