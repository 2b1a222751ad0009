#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/DbUser/Buying.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/Stores/SavedMember.h"

// The saved "Info" object and its parts. Member names are the saved member names, letter for
// letter, which is why they break the usual naming; they are read back by name. Members() lists
// what is saved, in saved order (SavedMember.h).
namespace Stores {

struct Currency {
    int64_t gold = 0;
    int64_t dia = 0;
    int64_t weaponGS = 0;
    int64_t accGS = 0;
    int64_t skillGS = 0;
    int64_t awakeningS = 0;
    int64_t levelPoint = 0;
    int64_t awakeningDT = 0;
    int64_t skillGDT = 0;
    std::vector<Buying> buy;

    Currency() = default;
    explicit Currency(const DbUserCurrency& record);
    bool operator==(const Currency&) const = default;
    using Self = Currency;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(gold),       SAVED_MEMBER(dia),         SAVED_MEMBER(weaponGS),
                          SAVED_MEMBER(accGS),      SAVED_MEMBER(skillGS),     SAVED_MEMBER(awakeningS),
                          SAVED_MEMBER(levelPoint), SAVED_MEMBER(awakeningDT), SAVED_MEMBER(skillGDT),
                          SAVED_MEMBER(buy)};
    }
};

struct Equip {
    int32_t weapon = 0;
    int32_t accessory = 0;
    std::vector<int32_t> skills;

    Equip() = default;
    explicit Equip(const DbUserEquip& record);
    bool operator==(const Equip&) const = default;
    using Self = Equip;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(weapon), SAVED_MEMBER(accessory), SAVED_MEMBER(skills)};
    }
};

struct Level {
    int32_t level = 0;
    int64_t exp = 0;
    int32_t stage = 0;
    bool isStageClear = false;
    int32_t awakeningStoneDungeonStage = 0;
    int32_t skillGrowthStoneDungeonStage = 0;

    Level() = default;
    explicit Level(const DbUserLevel& record);
    bool operator==(const Level&) const = default;
    using Self = Level;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(level),
                          SAVED_MEMBER(exp),
                          SAVED_MEMBER(stage),
                          SAVED_MEMBER(isStageClear),
                          SAVED_MEMBER(awakeningStoneDungeonStage),
                          SAVED_MEMBER(skillGrowthStoneDungeonStage)};
    }
};

struct LevelPoint {
    int32_t attackLevel = 0;
    int32_t hpLevel = 0;
    int32_t cpLevel = 0;
    int32_t cdrLevel = 0;
    int32_t sdLevel = 0;
    int32_t ebrLevel = 0;
    int32_t gbrLevel = 0;

    LevelPoint() = default;
    explicit LevelPoint(const DbUserLevelPoint& record);
    bool operator==(const LevelPoint&) const = default;
    using Self = LevelPoint;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(attackLevel), SAVED_MEMBER(hpLevel), SAVED_MEMBER(cpLevel),
                          SAVED_MEMBER(cdrLevel),    SAVED_MEMBER(sdLevel), SAVED_MEMBER(ebrLevel),
                          SAVED_MEMBER(gbrLevel)};
    }
};

struct Stat {
    int32_t attackLevel = 0;
    int32_t hpLevel = 0;
    int32_t cpLevel = 0;
    int32_t cdrLevel = 0;
    int32_t hprLevel = 0;

    Stat() = default;
    explicit Stat(const DbUserStat& record);
    bool operator==(const Stat&) const = default;
    using Self = Stat;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(attackLevel), SAVED_MEMBER(hpLevel), SAVED_MEMBER(cpLevel),
                          SAVED_MEMBER(cdrLevel), SAVED_MEMBER(hprLevel)};
    }
};

// The daily check-in (from DbUserAttendance): days claimed in the current round, and the day of
// the last claim (DbUserAttendance::NeverClaimed before the first).
struct Attend {
    int32_t days = 0;
    int32_t lastDay = DbUserAttendance::NeverClaimed;

    Attend() = default;
    explicit Attend(const DbUserAttendance& record);
    bool operator==(const Attend&) const = default;
    using Self = Attend;
    static constexpr auto Members() { return std::tuple{SAVED_MEMBER(days), SAVED_MEMBER(lastDay)}; }
};

struct Info {
    static constexpr const char* Key = "Info";

    Currency currency;
    Equip equip;
    Level level;
    LevelPoint levelPoint;
    Stat stat;
    // The save time as JSON text, quotes included (see SaveTime).
    std::string time;
    // Saves made before the check-in lack it and start the calendar at day 1.
    Attend attend;

    // The snapshot of the current records, saved at `now` (the JSON text of the time).
    static Info Get(const std::string& now);

    std::string ToJson() const;
    // Throws SnapshotError naming "Info" and the member that does not read. A stored null is such
    // an error too, not a new player: loading it as one would save the reset over the player.
    static Info FromJson(std::string_view text);

    // Tickets and daily purchase counters renewed for the days passed (nothing when dayDiff <= 0),
    // then the one currency record. Counters of items in neither shop are dropped on renewal.
    DbUserCurrency::List ConvertToCurrency(int32_t dayDiff);
    DbUserEquip::List ConvertToEquip() const;
    DbUserLevel::List ConvertToLevel() const;
    DbUserLevelPoint::List ConvertToLevelPoint() const;
    DbUserStat::List ConvertToStat() const;
    DbUserAttendance::List ConvertToAttendance() const;

    bool operator==(const Info&) const = default;
    using Self = Info;
    static constexpr auto Members() {
        return std::tuple{SAVED_MEMBER(currency),          SAVED_MEMBER(equip), SAVED_MEMBER(level),
                          SAVED_MEMBER(levelPoint),        SAVED_MEMBER(stat),  SAVED_MEMBER(time),
                          SAVED_MEMBER_ADDED_LATER(attend)};
    }
};

} // namespace Stores
