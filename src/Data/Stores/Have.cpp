#include "Data/Stores/Have.h"

#include <algorithm>
#include <unordered_map>

#include "Data/Enums/QuestCycleType.h"
#include "Data/Stores/SnapshotJson.h"

namespace Stores {

namespace {

using namespace SnapshotJson;

// The saved text of every record of a class, in table order.
template <typename Saved, typename Record>
std::string ListText() {
    std::vector<Saved> list;
    Record::ForEach([&](Record& r) { list.emplace_back(r); });
    return Write(list);
}

// Reads one saved list: an array of objects, no id twice.
template <typename Element>
std::vector<Element> ReadList(std::string_view text, const std::string& key) {
    ParsedText parsed;
    std::vector<Element> list = Read<std::vector<Element>>(Parse(text, key, parsed), key, Path{});
    // The first element whose id came before: the smallest second place of any id.
    std::vector<std::pair<int32_t, size_t>> byId;
    byId.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) byId.emplace_back(list[i].id, i);
    std::sort(byId.begin(), byId.end());
    size_t twice = list.size();
    for (size_t i = 1; i < byId.size(); ++i)
        if (byId[i].first == byId[i - 1].first && (i < 2 || byId[i - 2].first != byId[i].first))
            twice = std::min(twice, byId[i].second);
    if (twice < list.size())
        throw SnapshotError(key, "[" + std::to_string(twice) + "].id",
                            std::to_string(list[twice].id) + " is saved twice");
    if constexpr (std::is_same_v<Element, Quest>) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!EnumFromInt<QuestType>(list[i].toDo))
                throw SnapshotError(key, "[" + std::to_string(i) + "].toDo",
                                    std::to_string(list[i].toDo) + " is not a QuestType value");
    }
    return list;
}

// Saved elements by id. An id the table does not have is a load error: dropping it would lose the
// item or quest for good at the next save (a newer build's save, or a damaged one).
template <typename Element, typename Table>
std::unordered_map<int32_t, const Element*> SavedRows(const std::vector<Element>& saved, const char* key) {
    // The map points into the caller's vector, which must stay alive and unchanged while the map
    // is used.
    std::unordered_map<int32_t, const Element*> byId;
    for (size_t i = 0; i < saved.size(); ++i) {
        const Element& e = saved[i];
        if (!Table::Have(e.id))
            throw SnapshotError(key, "[" + std::to_string(i) + "].id",
                                std::to_string(e.id) + " has no row in " + std::string(Table::TableName));
        // emplace would keep the first of two equal ids; ReadList has already refused duplicates
        // in lists that come through FromJson.
        byId.emplace(e.id, &e);
    }
    return byId;
}

// Record is the player's record class and Table the game table that decides which rows exist and
// in what order.
template <typename Record, typename Table>
typename Record::List ItemRecords(const std::vector<ItemSave>& saved, const char* key) {
    auto byId = SavedRows<ItemSave, Table>(saved, key);
    typename Record::List list;
    Table::ForEach([&](const Table& row) {
        auto it = byId.find(row.Id);
        // A row without a saved element starts at zero count, awakening and growth, and not owned.
        if (it == byId.end())
            list.push_back(std::make_unique<Record>(row.Id, 0, 0, 0, false));
        else {
            const ItemSave& s = *it->second;
            list.push_back(std::make_unique<Record>(s.id, s.cnt, s.aw, s.gr, s.have));
        }
    });
    return list;
}

} // namespace

// The quest type is stored as its plain number, so a bad value can be read first and then reported
// by ReadList.
Quest::Quest(const DbUserQuest& r)
    : id(r.Id()), cnt(r.Count.Value()), isRewarded(r.IsRewarded.Value()), toDo(static_cast<int32_t>(r.ToDo.Value())) {}

std::string Have::GetWeapon() { return ListText<Weapon, DbUserWeapon>(); }
std::string Have::GetAccessory() { return ListText<Accessory, DbUserAccessory>(); }
std::string Have::GetSkill() { return ListText<Skill, DbUserSkill>(); }
std::string Have::GetQuest() { return ListText<Quest, DbUserQuest>(); }

Have Have::FromJson(std::string_view weapons, std::string_view accessories, std::string_view skills,
                    std::string_view quests) {
    Have have;
    have.weapon = ReadList<Weapon>(weapons, WeaponsKey);
    have.accessory = ReadList<Accessory>(accessories, AccessoriesKey);
    have.skill = ReadList<Skill>(skills, SkillsKey);
    have.quest = ReadList<Quest>(quests, QuestsKey);
    return have;
}

DbUserWeapon::List Have::ConvertToWeapon() const { return ItemRecords<DbUserWeapon, DbWeapon>(weapon, WeaponsKey); }

DbUserAccessory::List Have::ConvertToAccessory() const {
    return ItemRecords<DbUserAccessory, DbAccessory>(accessory, AccessoriesKey);
}

DbUserSkill::List Have::ConvertToSkill() const { return ItemRecords<DbUserSkill, DbSkill>(skill, SkillsKey); }

DbUserQuest::List Have::ConvertToQuest(int32_t dayDiff, bool isNewWeek) const {
    auto byId = SavedRows<Quest, DbQuest>(quest, QuestsKey);
    DbUserQuest::List list;
    DbQuest::ForEach([&](const DbQuest& row) {
        auto it = byId.find(row.Id);
        if (it == byId.end()) {
            list.push_back(std::make_unique<DbUserQuest>(row.Id, 0, false, row.ToDo));
            return;
        }
        // Works on a copy, because the method is const and the saved list must keep its values.
        Quest q = *it->second;
        // The two conditions are independent: with dayDiff 3 and isNewWeek false, daily quests
        // restart and weekly ones keep their progress. Any other cycle passes through unchanged.
        bool renew =
            (dayDiff > 0 && row.Cycle == QuestCycleType::Daily) || (isNewWeek && row.Cycle == QuestCycleType::Weekly);
        if (renew) {
            q.cnt = 0;
            q.isRewarded = false;
        }
        list.push_back(std::make_unique<DbUserQuest>(q.id, q.cnt, q.isRewarded, static_cast<QuestType>(q.toDo)));
    });
    return list;
}

} // namespace Stores
