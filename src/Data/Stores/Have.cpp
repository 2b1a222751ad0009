#include "Data/Stores/Have.h"

#include <unordered_map>
#include <unordered_set>

#include "Data/Enums/QuestCycleType.h"
#include "Data/Stores/SnapshotJson.h"
#include "engine/Core/Log.h"

namespace Stores {

namespace {

using nlohmann::ordered_json;
using namespace SnapshotJson;

template <typename Record>
std::string ItemsText() {
    ordered_json list = ordered_json::array();
    Record::ForEach([&](Record& r) {
        ItemSave s(r);
        list.push_back({{"id", s.id}, {"cnt", s.cnt}, {"aw", s.aw}, {"gr", s.gr}, {"have", s.have}});
    });
    return list.dump();
}

// Reads one saved list: an array of objects, each read by `element`, no id twice.
template <typename Element, typename ReadElement>
std::vector<Element> ReadList(std::string_view text, const std::string& key, ReadElement element) {
    nlohmann::json root = Parse(text, key);
    Array(root, key, "");
    std::vector<Element> list;
    std::unordered_set<int32_t> seen;
    for (size_t i = 0; i < root.size(); ++i) {
        std::string path = "[" + std::to_string(i) + "]";
        Element e = element(Object(root[i], key, path), key, path);
        if (!seen.insert(e.id).second)
            throw SnapshotError(key, path + ".id: " + std::to_string(e.id) + " is saved twice");
        list.push_back(e);
    }
    return list;
}

ItemSave ReadItem(const nlohmann::json& o, const std::string& key, const std::string& path) {
    return ItemSave(Read<int32_t>(o, "id", key, path), Read<int32_t>(o, "cnt", key, path),
                    Read<int32_t>(o, "aw", key, path), Read<int32_t>(o, "gr", key, path),
                    Read<bool>(o, "have", key, path));
}

Quest ReadQuest(const nlohmann::json& o, const std::string& key, const std::string& path) {
    int32_t toDo = Read<int32_t>(o, "toDo", key, path);
    if (!EnumFromInt<QuestType>(toDo))
        throw SnapshotError(key, path + ".toDo: " + std::to_string(toDo) + " is not a QuestType value");
    return Quest(Read<int32_t>(o, "id", key, path), Read<int32_t>(o, "cnt", key, path),
                 Read<bool>(o, "isRewarded", key, path), toDo);
}

// Saved elements by id; every id the table no longer has is reported and left out.
template <typename Element, typename Table>
std::unordered_map<int32_t, const Element*> SavedRows(const std::vector<Element>& saved, const char* key) {
    std::unordered_map<int32_t, const Element*> byId;
    for (const Element& e : saved) {
        if (Table::Have(e.id))
            byId.emplace(e.id, &e);
        else
            Engine::Log::Warning(std::string(key) + ": the saved id " + std::to_string(e.id) + " has no row in " +
                                 std::string(Table::TableName) + " any more; dropped");
    }
    return byId;
}

template <typename Record, typename Table>
typename Record::List ItemRecords(const std::vector<ItemSave>& saved, const char* key) {
    auto byId = SavedRows<ItemSave, Table>(saved, key);
    typename Record::List list;
    Table::ForEach([&](const Table& row) {
        auto it = byId.find(row.Id);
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

Quest::Quest(const DbUserQuest& r)
    : id(r.Id()), cnt(r.Count.Value()), isRewarded(r.IsRewarded.Value()), toDo(static_cast<int32_t>(r.ToDo.Value())) {}

std::string Have::GetWeapon() { return ItemsText<DbUserWeapon>(); }
std::string Have::GetAccessory() { return ItemsText<DbUserAccessory>(); }
std::string Have::GetSkill() { return ItemsText<DbUserSkill>(); }

std::string Have::GetQuest() {
    ordered_json list = ordered_json::array();
    DbUserQuest::ForEach([&](DbUserQuest& r) {
        Quest q(r);
        list.push_back({{"id", q.id}, {"cnt", q.cnt}, {"isRewarded", q.isRewarded}, {"toDo", q.toDo}});
    });
    return list.dump();
}

Have Have::FromJson(std::string_view weapons, std::string_view accessories, std::string_view skills,
                    std::string_view quests) {
    Have have;
    have.weapon = ReadList<Weapon>(weapons, WeaponsKey, ReadItem);
    have.accessory = ReadList<Accessory>(accessories, AccessoriesKey, ReadItem);
    have.skill = ReadList<Skill>(skills, SkillsKey, ReadItem);
    have.quest = ReadList<Quest>(quests, QuestsKey, ReadQuest);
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
        Quest q = *it->second;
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
