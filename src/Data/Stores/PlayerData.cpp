#include "Data/Stores/PlayerData.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/Have.h"
#include "Data/Stores/Info.h"
#include "Data/Stores/SnapshotError.h"
#include "Utils/SessionState.h"
#include "engine/Core/Log.h"

namespace {

// How far this session's load got, and why its last failure failed.
struct LoadState {
    bool infoLoaded = false;
    bool haveLoaded = false;
    std::string lastError;
};

LoadState& Load() { return SessionState::Current().Get<LoadState>(); }

// The player's setting wins once its record is set. Neither half loads that record, so it may
// still be unset here, and the device language stands in.
Define::Language SettingLanguage() {
    if (DbUserSetting::IsSet()) return DbUserSetting::Get(0).Language.Value();
    Define::Language device = DbUserSetting::DeviceLanguage();
    Engine::Log::Warning("PlayerData: the settings are not read yet; texts in the device language " +
                         std::string(EnumName(device)));
    return device;
}

// Neither saved half holds badge or play data, so these records begin from their initial state at
// each load.
void LoadLanguageAndSessionRecords() {
    DbLanguage::SetFileNameByLanguage(SettingLanguage());
    DbUserBadge::Set(std::nullopt);
    DbUserPlay::Set(std::nullopt);
}

void LogFailedHalf(const char* half, const std::exception& e) {
    Load().lastError = e.what();
    Engine::Log::Error(std::string("PlayerData: the saved ") + half + " could not be loaded: " + e.what() +
                       ". Nothing is saved until a load succeeds, so the saved data stays as it is.");
}

// JSON of one field value.
nlohmann::ordered_json FieldJson(bool v) { return v; }
nlohmann::ordered_json FieldJson(float v) { return v; }
template <typename T>
requires std::is_integral_v<T> nlohmann::ordered_json FieldJson(T v) { return v; }
// Enums are written as their text, so the dump shows names where the saved quest list shows
// numbers.
template <ReflectedEnum E>
nlohmann::ordered_json FieldJson(E v) {
    return EnumToText(v);
}
nlohmann::ordered_json FieldJson(const std::shared_ptr<Buying>& b) {
    if (!b) return nullptr;
    return {{"ItemId", b->ItemId}, {"BuyCnt", b->BuyCnt}};
}

// VisitMembers calls this once per member, and overload resolution picks the single-value or the
// list form. It keeps only a reference, so the JSON object must outlive the visit.
struct MemberWriter {
    nlohmann::ordered_json& out;

    template <typename T>
    void operator()(const char* name, const DbField<T>& field) const {
        out[name] = FieldJson(field.Value());
    }
    template <typename T>
    void operator()(const char* name, const DbFieldList<T>& list) const {
        auto array = nlohmann::ordered_json::array();
        // A null element becomes a JSON null instead of being skipped, so positions in the array
        // match those in the list.
        for (const auto& element : list.Value()) array.push_back(element ? FieldJson(element->Value()) : nullptr);
        out[name] = array;
    }
};

template <typename Record>
void AddRecords(nlohmann::ordered_json& all) {
    auto list = nlohmann::ordered_json::array();
    Record::ForEach([&](Record& r) {
        nlohmann::ordered_json one;
        // ordered_json keeps insertion order, so the id comes first and the members follow in the
        // order they are visited.
        one["Id"] = r.Id();
        r.VisitMembers(MemberWriter{one});
        list.push_back(std::move(one));
    });
    all[std::string(Record::ClassName())] = std::move(list);
}

} // namespace

// With nothing saved, both calls take the branch for initial records, where the time is not used.
// They still raise both load flags, so a new player's records may be saved.
void PlayerData::LoadNewPlayer() {
    LoadInfo(std::nullopt, SaveTime());
    LoadHave({}, SaveTime());
}

bool PlayerData::LoadInfo(const std::optional<std::string>& infoJson, const SaveTime& now) {
    try {
        std::optional<Stores::Info> info;
        if (infoJson) info = Stores::Info::FromJson(*infoJson);
        if (!info) {
            DbUserCurrency::Set(std::nullopt);
            DbUserEquip::Set(std::nullopt);
            DbUserLevel::Set(std::nullopt);
            DbUserLevelPoint::Set(std::nullopt);
            DbUserStat::Set(std::nullopt);
            DbUserAttendance::Set(std::nullopt);
        } else {
            SaveTime saved = SaveTime::FromJsonText(info->time, Stores::Info::Key, ".time");
            int32_t dayDiff = SaveTime::DayDiff(now, saved);
            auto currency = info->ConvertToCurrency(dayDiff);
            auto equip = info->ConvertToEquip();
            auto level = info->ConvertToLevel();
            auto levelPoint = info->ConvertToLevelPoint();
            auto stat = info->ConvertToStat();
            auto attendance = info->ConvertToAttendance();
            DbUserCurrency::Set(std::move(currency));
            DbUserEquip::Set(std::move(equip));
            DbUserLevel::Set(std::move(level));
            DbUserLevelPoint::Set(std::move(levelPoint));
            DbUserStat::Set(std::move(stat));
            DbUserAttendance::Set(std::move(attendance));
        }
        LoadLanguageAndSessionRecords();
    } catch (const std::exception& e) {
        LogFailedHalf("\"Info\"", e);
        return false;
    }
    Load().infoLoaded = true;
    return true;
}

bool PlayerData::LoadHave(const std::map<std::string, std::string>& playerData, const SaveTime& now) {
    try {
        if (!playerData.count(Stores::Have::WeaponsKey)) {
            DbUserWeapon::Set(std::nullopt);
            DbUserAccessory::Set(std::nullopt);
            DbUserSkill::Set(std::nullopt);
            DbUserQuest::Set(std::nullopt);
        } else {
            for (const char* key :
                 {Stores::Have::AccessoriesKey, Stores::Have::SkillsKey, Stores::Have::QuestsKey, "Time"})
                if (!playerData.count(key))
                    throw SnapshotError(key, "", "missing from the saved data, which has \"Weapons\"");
            Stores::Have have = Stores::Have::FromJson(
                playerData.at(Stores::Have::WeaponsKey), playerData.at(Stores::Have::AccessoriesKey),
                playerData.at(Stores::Have::SkillsKey), playerData.at(Stores::Have::QuestsKey));
            SaveTime saved = SaveTime::FromJsonText(playerData.at("Time"), "Time");
            auto weapons = have.ConvertToWeapon();
            auto accessories = have.ConvertToAccessory();
            auto skills = have.ConvertToSkill();
            auto quests = have.ConvertToQuest(SaveTime::DayDiff(now, saved), SaveTime::IsNewWeek(now, saved));
            DbUserWeapon::Set(std::move(weapons));
            DbUserAccessory::Set(std::move(accessories));
            DbUserSkill::Set(std::move(skills));
            DbUserQuest::Set(std::move(quests));
        }
    } catch (const std::exception& e) {
        LogFailedHalf("item and quest lists", e);
        return false;
    }
    Load().haveLoaded = true;
    return true;
}

const std::string& PlayerData::LastError() { return Load().lastError; }

bool PlayerData::IsLoadComplete() { return Load().infoLoaded && Load().haveLoaded; }

void PlayerData::ResetLoadState() {
    Load().infoLoaded = false;
    Load().haveLoaded = false;
}

std::string PlayerData::RecordsJson() {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    AddRecords<DbUserSetting>(all);
    AddRecords<DbUserCurrency>(all);
    AddRecords<DbUserEquip>(all);
    AddRecords<DbUserLevel>(all);
    AddRecords<DbUserLevelPoint>(all);
    AddRecords<DbUserStat>(all);
    AddRecords<DbUserBadge>(all);
    AddRecords<DbUserPlay>(all);
    AddRecords<DbUserWeapon>(all);
    AddRecords<DbUserAccessory>(all);
    AddRecords<DbUserSkill>(all);
    AddRecords<DbUserQuest>(all);
    AddRecords<DbUserAttendance>(all);
    return all.dump();
}
