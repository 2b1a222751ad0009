#include <algorithm>
#include <map>
#include <set>

#include "Sources.h"

namespace Tablegen {

const std::vector<int32_t>& ScreenTextKeys() {
    static const std::vector<int32_t> keys = {
        2,     14,    111,   138,   144,   201,   205,   401,   411,   503,   517,   518,   1001,  1002,  1003,
        1004,  1204,  1205,  1601,  26200, 26201, 26202, 26203, 26204, 26205, 26302, 26303, 26304, 26305, 26306,
        26307, 26308, 26500, 26501, 26502, 26503, 26504, 26505};
    return keys;
}

namespace {

template <typename T>
std::string Key(const T& row) {
    return DbKeyText(row.Id);
}

// A cell that names a row of another table.
template <typename From, typename To>
void Reference(const Sheet<From>& from, std::size_t row, std::string_view column, typename To::Key key,
               const Sheet<To>& to, Diagnostics& d) {
    // If the target could not be read, its keys are unknown and every reference to it would look
    // broken, so nothing is reported.
    if (!to.Readable || to.HasKey(key)) return;
    d.Error(from.At(row, column), DbKeyText(key) + " is not an Id of " + to.RelativePath);
}

template <typename From, typename To>
void References(const Sheet<From>& from, std::size_t row, std::string_view column,
                const std::vector<typename To::Key>& keys, const Sheet<To>& to, Diagnostics& d) {
    // Each element is looked up by itself, so a list naming two unknown Ids gives two findings,
    // both at the same cell.
    for (auto key : keys) Reference(from, row, column, key, to, d);
}

// Weighted draws read the rows as weights out of 10000.
template <typename T>
void ProbabilitySum(const Sheet<T>& sheet, const std::vector<typename T::Key>& keys, std::string_view what,
                    Diagnostics& d) {
    // Only rows whose Id is among `keys` count towards the sum; other rows of the sheet are
    // ignored.
    if (!sheet.Readable) return;
    int64_t sum = 0;
    std::size_t lastRow = 0;
    bool anyRow = false;
    for (auto key : keys) {
        bool found = false;
        for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
            // The search goes on after a match, so if an Id occurs twice both weights are added.
            if (sheet.Rows[i].Id != key) continue;
            found = true;
            // A negative weight is reported and still added, so the total describes the sheet as
            // written.
            if (sheet.Rows[i].Probability < 0) d.Error(sheet.At(i, "Probability"), "a probability may not be negative");
            sum += sheet.Rows[i].Probability;
            // Remembers the matching row furthest down the file, whatever the order of `keys`,
            // because the finding about the sum is placed there.
            if (!anyRow || sheet.Lines[i] > sheet.Lines[lastRow]) lastRow = i;
            anyRow = true;
        }
        if (!found)
            d.Error(sheet.AtEnd(), "row " + DbKeyText(key) + " is missing; the draw reads " + std::string(what));
    }
    // Without any matching row the missing-row findings already say everything. Weights of 5000,
    // 3000 and 1000 add up to 9000 and are reported at the lowest of the three rows.
    if (anyRow && sum != 10000)
        d.Error(sheet.At(lastRow, "Probability"),
                "the probabilities of " + std::string(what) + " add up to " + std::to_string(sum) + ", not 10000");
}

// Keys first, first+1, ... with no gap. One finding per gap, at the row whose key comes after it.
template <typename T>
void KeysWithoutGaps(const Sheet<T>& sheet, int32_t first, Diagnostics& d) {
    if (!sheet.Readable) return;
    // The game starts at key `first`; an empty run lacks it without showing a gap.
    if (sheet.Rows.empty()) {
        d.Error(sheet.AtEnd(), "no rows; the keys must run from " + std::to_string(first) + " without gaps");
        return;
    }
    std::map<int32_t, std::size_t> rowOfKey;
    // The map puts the keys in ascending order whatever the order in the file. For a repeated Id
    // emplace keeps the first row, so repeats are not reported here.
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) rowOfKey.emplace(sheet.Rows[i].Id, i);
    // 64-bit: the key after Id 2147483647 does not fit an int32_t.
    int64_t expected = first;
    for (const auto& [key, row] : rowOfKey) {
        // A key below the start is reported by itself and leaves `expected` alone, so it does not
        // also cause a false gap.
        if (key < first) {
            d.Error(sheet.At(row, "Id"), "Id " + std::to_string(key) + " is below " + std::to_string(first) +
                                             "; the keys must run from " + std::to_string(first) + " without gaps");
            continue;
        }
        // With keys 1, 2, 5 and first = 1, `expected` is 3 when 5 comes up, so the finding reads
        // "Ids 3..4 are missing". With 4 in place of 5 the difference is 1 and it reads "Id 3 is
        // missing".
        if (key != expected)
            d.Error(sheet.At(row, "Id"),
                    "Id " + std::to_string(key) + " follows a gap: " +
                        (key - expected == 1
                             ? "Id " + std::to_string(expected) + " is"
                             : "Ids " + std::to_string(expected) + ".." + std::to_string(int64_t{key} - 1) + " are") +
                        " missing; the keys must run from " + std::to_string(first) + " without gaps");
        // Continues from the key found, not from the one expected, so one gap gives one finding
        // and the keys after it are judged afresh.
        expected = int64_t{key} + 1;
    }
}

template <typename T>
void GradeMatchesFullGrade(const Sheet<T>& sheet, Diagnostics& d) {
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
        const T& r = sheet.Rows[i];
        // The sheet stores both grades although the coarse one follows from the full one, so the
        // two can drift apart when a row is edited.
        if (GradeOf(r.FullGrade) != r.Grade)
            d.Error(sheet.At(i, "Grade"),
                    "Grade " + EnumToText(r.Grade) + " does not match FullGrade " + EnumToText(r.FullGrade));
    }
}

// Weapons and accessories: exactly one per full grade, the grades rising with the Id.
template <typename T>
void OnePerFullGrade(const Sheet<T>& sheet, std::string_view kind, Diagnostics& d) {
    if (!sheet.Readable) return;
    // Sorts row numbers instead of the rows themselves, because the findings need the original
    // position to name the right cell.
    std::vector<std::size_t> byId(sheet.Rows.size());
    for (std::size_t i = 0; i < byId.size(); ++i) byId[i] = i;
    std::sort(byId.begin(), byId.end(), [&](auto a, auto b) { return sheet.Rows[a].Id < sheet.Rows[b].Id; });
    // Stops at the shorter of the two lengths: a surplus row has no full grade to be compared
    // with, and the count check below reports it.
    for (std::size_t k = 0; k < byId.size() && k < EnumCount<FullGradeType>(); ++k) {
        const T& r = sheet.Rows[byId[k]];
        // The cast uses the position as the enum value, so the full grades must be numbered from 0
        // without gaps. The third row by Id, k = 2, must have the full grade with value 2.
        auto expected = static_cast<FullGradeType>(k);
        if (r.FullGrade != expected)
            d.Error(sheet.At(byId[k], "FullGrade"),
                    "Id " + std::to_string(r.Id) + " is " + std::string(kind) + " " + std::to_string(k + 1) +
                        " by Id, so its FullGrade must be " + EnumToText(expected) + ", not " +
                        EnumToText(r.FullGrade) + " (one " + std::string(kind) + " per full grade, in ascending Id)");
    }
    // Reported in addition to wrong grades, as rows can be in perfect order and still be too few.
    if (sheet.Rows.size() != EnumCount<FullGradeType>())
        d.Error(sheet.AtEnd(), "there are " + std::to_string(sheet.Rows.size()) + " rows; one " + std::string(kind) +
                                   " per full grade means " + std::to_string(EnumCount<FullGradeType>()));
}

template <typename T>
void ItemReferences(const Sources& s, const Sheet<T>& sheet, const auto& awakening, Diagnostics& d) {
    // The awakening table differs between weapons, accessories and skills and is passed in; the
    // material table is the same for all three.
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
        Reference(sheet, i, "Awakening", sheet.Rows[i].Awakening, awakening, d);
        Reference(sheet, i, "AwakeningMaterial", sheet.Rows[i].AwakeningMaterial, s.Get<DbAwakeningMaterial>(), d);
    }
}

template <typename T>
void SpawnRows(const Sources& s, const Sheet<T>& sheet, Diagnostics& d) {
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) {
        const T& r = sheet.Rows[i];
        // The spawner draws uniformly from the list; an empty list has nothing to draw.
        if (r.Monsters.empty()) d.Error(sheet.At(i, "Monsters"), "the monster list is empty");
        // An empty list passes this lookup without a finding, which is why it is tested separately
        // above.
        References(sheet, i, "Monsters", r.Monsters, s.Get<DbMonster>(), d);
        Reference(sheet, i, "StageType", r.StageType, s.Get<DbStageBase>(), d);
    }
}

// Covers weapons, accessories and skills together with their awakening tables. Skills are left out
// of the one-per-full-grade rule but share the other grade check.
void CheckEquipment(const Sources& s, Diagnostics& d) {
    const auto& weapons = s.Get<DbWeapon>();
    const auto& accessories = s.Get<DbAccessory>();
    const auto& skills = s.Get<DbSkill>();
    ItemReferences(s, weapons, s.Get<DbWeaponAwakening>(), d);
    ItemReferences(s, accessories, s.Get<DbAccessoryAwakening>(), d);
    ItemReferences(s, skills, s.Get<DbSkillAwakening>(), d);
    GradeMatchesFullGrade(weapons, d);
    GradeMatchesFullGrade(accessories, d);
    GradeMatchesFullGrade(skills, d);
    OnePerFullGrade(weapons, "weapon", d);
    OnePerFullGrade(accessories, "accessory", d);

    for (std::size_t i = 0; i < skills.Rows.size(); ++i) {
        const DbSkill& r = skills.Rows[i];
        // The result is thrown away; the call is made only to see whether the text is accepted.
        // The exception becomes a finding at the cell, so one bad skill does not end the run.
        try {
            (void)SkillTarget(r.SkillTarget);
        } catch (const DbTextFormatError& e) {
            d.Error(skills.At(i, "SkillTarget"), e.what());
        }
        for (std::size_t t = 0; t < r.ToDo.size(); ++t) {
            // The try block is inside the loop so that a bad element does not hide the ones after
            // it.
            try {
                (void)SkillToDo(r.ToDo[t]);
            } catch (const DbTextFormatError& e) {
                d.Error(skills.At(i, "ToDo"), "element " + std::to_string(t + 1) + " of the list: " + e.what());
            }
        }
        for (const char* column : {"PrevSkill", "NextSkill"}) {
            int32_t other = std::string_view(column) == "PrevSkill" ? r.PrevSkill : r.NextSkill;
            // -1 stands for no neighbour and is not looked up; other values must be the Id of a
            // skill in the same sheet.
            if (other != -1) Reference(skills, i, column, other, skills, d);
        }
    }

    const auto& stats = s.Get<DbStat>();
    const auto& skillAwakening = s.Get<DbSkillAwakening>();
    for (std::size_t i = 0; i < skillAwakening.Rows.size(); ++i) {
        const DbSkillAwakening& r = skillAwakening.Rows[i];
        const std::pair<const char*, SkillUpgradeType> upgrades[] = {
            {"Upgrade3", r.Upgrade3}, {"Upgrade4", r.Upgrade4}, {"Upgrade5", r.Upgrade5}};
        // Compares each upgrade with those before it, so a repeat is reported at the later column.
        // Three equal upgrades give three findings: 4 against 3, 5 against 3 and 5 against 4.
        for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = 0; b < a; ++b)
                if (upgrades[a].second == upgrades[b].second)
                    d.Error(skillAwakening.At(i, upgrades[a].first), "upgrade " + EnumToText(upgrades[a].second) +
                                                                         " repeats " + upgrades[b].first +
                                                                         "; the upgrades of a row must differ");
        for (int32_t level = 1; level <= DbSkillAwakening::MaxAwakening; ++level) {
            StatType option = r.GetOption(level);
            std::string column = "Option" + std::to_string(level);
            // From level 3 on, SkillSpecific means that the effect is named by the upgrade column
            // of that level, so that column is checked instead. At level 4 this looks up Upgrade4
            // among the skill upgrades. At levels 1 and 2 the option is looked up as an ordinary
            // stat.
            if (option == StatType::SkillSpecific && level >= 3)
                Reference(skillAwakening, i, "Upgrade" + std::to_string(level), r.GetUpgrade(level),
                          s.Get<DbSkillUpgrade>(), d);
            else
                Reference(skillAwakening, i, column, option, stats, d);
        }
    }
    // Weapon and accessory awakenings have seven option levels and no skill-specific case, so each
    // option must be a known stat.
    auto equipmentOptions = [&](const auto& sheet) {
        for (std::size_t i = 0; i < sheet.Rows.size(); ++i)
            for (int32_t level = 1; level <= 7; ++level)
                Reference(sheet, i, "Option" + std::to_string(level), sheet.Rows[i].GetOption(level), stats, d);
    };
    equipmentOptions(s.Get<DbWeaponAwakening>());
    equipmentOptions(s.Get<DbAccessoryAwakening>());
}

void CheckStages(const Sources& s, Diagnostics& d) {
    const auto& levels = s.Get<DbStageLevel>();
    const auto& rewards = s.Get<DbStageReward>();
    SpawnRows(s, levels, d);
    SpawnRows(s, s.Get<DbAwakeningDungeonLevel>(), d);
    SpawnRows(s, s.Get<DbSkillGrowthDungeonLevel>(), d);
    KeysWithoutGaps(levels, 1, d);
    // Both sheets must be readable, otherwise every row of one would be reported as having no
    // partner in the other.
    if (levels.Readable && rewards.Readable) {
        // A stage without rewards has no cell in the reward file to point at, so the finding goes
        // to the end of that file and names the stage.
        for (std::size_t i = 0; i < levels.Rows.size(); ++i)
            if (!rewards.HasKey(levels.Rows[i].Id))
                d.Error(rewards.AtEnd(),
                        "stage " + Key(levels.Rows[i]) + " of " + levels.RelativePath + " has no reward row");
        // The other direction: a reward row for an unknown stage does exist, so its own Id cell is
        // marked.
        for (std::size_t i = 0; i < rewards.Rows.size(); ++i)
            if (!levels.HasKey(rewards.Rows[i].Id))
                d.Error(rewards.At(i, "Id"), "stage " + Key(rewards.Rows[i]) + " is not in " + levels.RelativePath);
    }
    for (std::size_t i = 0; i < rewards.Rows.size(); ++i) {
        const DbStageReward& r = rewards.Rows[i];
        References(rewards, i, "Weapons", r.Weapons, s.Get<DbWeapon>(), d);
        References(rewards, i, "Accessories", r.Accessories, s.Get<DbAccessory>(), d);
        // A chance of zero may go with an empty list, since nothing is drawn then.
        if (r.WeaponProbability > 0 && r.Weapons.empty())
            d.Error(rewards.At(i, "Weapons"), "a weapon drop chance needs at least one weapon to drop");
        if (r.AccessoryProbability > 0 && r.Accessories.empty())
            d.Error(rewards.At(i, "Accessories"), "an accessory drop chance needs at least one accessory to drop");
    }
    // Checks one direction only: each dungeon level needs a reward row with the same key, and the
    // finding is placed at the level. A reward row without a level is not reported.
    const auto& pairDungeon = [&](const auto& dungeonLevels, const auto& dungeonRewards) {
        for (std::size_t i = 0; i < dungeonLevels.Rows.size(); ++i)
            Reference(dungeonLevels, i, "Id", dungeonLevels.Rows[i].Id, dungeonRewards, d);
    };
    pairDungeon(s.Get<DbAwakeningDungeonLevel>(), s.Get<DbAwakeningDungeonReward>());
    pairDungeon(s.Get<DbSkillGrowthDungeonLevel>(), s.Get<DbSkillGrowthDungeonReward>());
}

void CheckSummonsAndShops(const Sources& s, Diagnostics& d) {
    // The grade table is keyed by full grade, but only the first step of each grade takes part in
    // the draw, so those keys are collected here.
    std::vector<FullGradeType> firstSteps;
    for (GradeType g : EnumValues<GradeType>()) firstSteps.push_back(ToFullGrade(g, 1));
    ProbabilitySum(s.Get<DbSummonGradeProbability>(), firstSteps, "the step-1 rows Normal1..Mythic1", d);
    // Each table is passed exactly the keys its draw reads, so other rows in it neither count
    // towards 10000 nor cause findings.
    ProbabilitySum(s.Get<DbSummonNumberProbability>(), std::vector<int32_t>{0, 1, 2, 3, 4}, "the rows 0..4", d);
    ProbabilitySum(s.Get<DbSummonSkillProbability>(), EnumValues<GradeType>(), "the rows Normal..Mythic", d);

    const auto& products = s.Get<DbSummonProduct>();
    // Goes through the enum, not the rows, because an offer that is absent has no row to visit.
    if (products.Readable)
        for (SummonFullType t : EnumValues<SummonFullType>())
            if (!products.HasKey(t))
                d.Error(products.AtEnd(), "offer " + EnumToText(t) + " is missing; all six must exist");

    const auto& inGame = s.Get<DbInGameShop>();
    const auto& inApp = s.Get<DbInAppShop>();
    const auto& items = s.Get<DbShopItem>();
    for (std::size_t i = 0; i < inGame.Rows.size(); ++i)
        Reference(inGame, i, "ItemId", inGame.Rows[i].ItemId, items, d);
    // Each app shop row is tested for a known item and for an Id that the in-game shop does not
    // use.
    for (std::size_t i = 0; i < inApp.Rows.size(); ++i) {
        Reference(inApp, i, "ItemId", inApp.Rows[i].ItemId, items, d);
        // Purchase counters are kept by shop key for both shops.
        if (inGame.HasKey(inApp.Rows[i].Id))
            d.Error(inApp.At(i, "Id"), "Id " + Key(inApp.Rows[i]) + " is also an Id of " + inGame.RelativePath +
                                           "; the two shops share one key space");
    }
    for (std::size_t i = 0; i < items.Rows.size(); ++i) {
        for (std::size_t t = 0; t < items.Rows[i].Rewards.size(); ++t) {
            try {
                // Constructing the package parses the reward text. The currency is looked up only
                // if that succeeds; otherwise the finding gives the element's position, counted
                // from 1.
                ItemPackage package(items.Rows[i].Rewards[t]);
                Reference(items, i, "Rewards", package.Currency, s.Get<DbCurrency>(), d);
            } catch (const DbTextFormatError& e) {
                d.Error(items.At(i, "Rewards"), "element " + std::to_string(t + 1) + " of the list: " + e.what());
            }
        }
    }
}

void CheckQuests(const Sources& s, Diagnostics& d) {
    const auto& quests = s.Get<DbQuest>();
    // Quest keys run from 0, unlike stage levels, which run from 1.
    KeysWithoutGaps(quests, 0, d);
    for (std::size_t i = 0; i < quests.Rows.size(); ++i)
        if (quests.Rows[i].Goal <= 0) d.Error(quests.At(i, "Goal"), "the goal must be positive");
}

// The calendar shows DbAttendance::Days days and pays each one into a balance.
void CheckAttendance(const Sources& s, Diagnostics& d) {
    const auto& days = s.Get<DbAttendance>();
    KeysWithoutGaps(days, 1, d);
    if (days.Readable && !days.Rows.empty() && days.Rows.size() != static_cast<std::size_t>(DbAttendance::Days))
        d.Error(days.AtEnd(), "there are " + std::to_string(days.Rows.size()) + " rows; the calendar has " +
                                  std::to_string(DbAttendance::Days) + " days");
    for (std::size_t i = 0; i < days.Rows.size(); ++i) {
        const DbAttendance& r = days.Rows[i];
        if (r.RewardCount <= 0) d.Error(days.At(i, "RewardCount"), "the reward must be positive");
        if (r.Reward == CurrencyType::ShowInUI || r.Reward == CurrencyType::AdSkip || r.Reward == CurrencyType::Ad)
            d.Error(days.At(i, "Reward"), EnumToText(r.Reward) + " holds no balance; a day must pay a currency");
    }
}

// Every language key a row names, with the cell that names it.
struct TextUse {
    int32_t Key;
    Location Where;
};

template <typename T, typename Member>
void CollectTexts(const Sheet<T>& sheet, std::string_view column, Member member, std::vector<TextUse>& uses) {
    // The column name only serves to locate the cell, while the value comes from the member
    // pointer. The two must name the same field, or a finding would point at the wrong cell.
    for (std::size_t i = 0; i < sheet.Rows.size(); ++i) uses.push_back({sheet.Rows[i].*member, sheet.At(i, column)});
}

void CheckTexts(const Sources& s, Diagnostics& d) {
    // Gathered once, before the loop over languages, because the keys in use are the same for
    // each. A table column holding text keys is checked only if it is listed here.
    std::vector<TextUse> uses;
    CollectTexts(s.Get<DbWeapon>(), "NameId", &DbWeapon::NameId, uses);
    CollectTexts(s.Get<DbAccessory>(), "NameId", &DbAccessory::NameId, uses);
    CollectTexts(s.Get<DbSkill>(), "NameId", &DbSkill::NameId, uses);
    CollectTexts(s.Get<DbSkill>(), "DescriptionId", &DbSkill::DescriptionId, uses);
    CollectTexts(s.Get<DbLevelPoint>(), "NameId", &DbLevelPoint::NameId, uses);
    CollectTexts(s.Get<DbCurrency>(), "NameId", &DbCurrency::NameId, uses);
    CollectTexts(s.Get<DbGrade>(), "NameId", &DbGrade::NameId, uses);
    CollectTexts(s.Get<DbSkillUpgrade>(), "NameId", &DbSkillUpgrade::NameId, uses);
    CollectTexts(s.Get<DbStat>(), "NameId", &DbStat::NameId, uses);
    CollectTexts(s.Get<DbStat>(), "GoldNameId", &DbStat::GoldNameId, uses);
    CollectTexts(s.Get<DbQuest>(), "NameId", &DbQuest::NameId, uses);
    CollectTexts(s.Get<DbAwakeningDungeonLevel>(), "NameId", &DbAwakeningDungeonLevel::NameId, uses);
    CollectTexts(s.Get<DbSkillGrowthDungeonLevel>(), "NameId", &DbSkillGrowthDungeonLevel::NameId, uses);
    CollectTexts(s.Get<DbInGameShop>(), "NameId", &DbInGameShop::NameId, uses);
    CollectTexts(s.Get<DbInAppShop>(), "NameId", &DbInAppShop::NameId, uses);

    for (Define::Language language : EnumValues<Define::Language>()) {
        // at() throws for a language without an entry, so the map needs one for each language even
        // when the file does not exist.
        const Sheet<DbLanguage>& texts = s.Languages.at(language);
        // A player whose device or setting picks this language could not even reach the start screen.
        if (texts.Missing()) {
            // A missing file gives this single finding instead of one for every text key.
            d.Error(texts.AtFile(),
                    "missing: the game can be played in " + EnumToText(language) + " and needs its texts");
            continue;
        }
        // Without its rows every key would seem to be missing, so an unreadable file is passed
        // over here.
        if (!texts.Readable) continue;
        // Gathers the Ids first, so that the many lookups below do not each scan the rows.
        std::set<int32_t> keys;
        for (const DbLanguage& r : texts.Rows) keys.insert(r.Id);
        std::set<std::pair<int32_t, std::string>> reported; // one finding per key and referring file
        for (const TextUse& use : uses) {
            // The order matters: a key that is present ends the test early and is not recorded.
            // For an absent key, emplace fails if the same key was already reported for that file
            // and column. Ten weapons sharing one missing NameId thus give one finding, at the
            // first of them.
            if (keys.count(use.Key) || !reported.emplace(use.Key, use.Where.File + use.Where.ColumnName).second)
                continue;
            d.Error(use.Where, "text key " + std::to_string(use.Key) + " is missing from " + texts.RelativePath);
        }
        // The screens name these keys without any table cell, so a missing one is placed at the
        // end of the language file.
        for (int32_t key : ScreenTextKeys())
            if (!keys.count(key))
                d.Error(texts.AtEnd(), "text key " + std::to_string(key) + ", which the screens show, is missing");
    }
}

} // namespace

void CheckSources(const Sources& sources, Diagnostics& diagnostics) {
    CheckEquipment(sources, diagnostics);
    CheckStages(sources, diagnostics);
    CheckSummonsAndShops(sources, diagnostics);
    CheckQuests(sources, diagnostics);
    CheckAttendance(sources, diagnostics);
    CheckTexts(sources, diagnostics);

    // Rewards name currencies whose name and icon the screens show.
    const auto& currencies = sources.Get<DbCurrency>();
    auto currencyColumn = [&](const auto& sheet, std::string_view column, auto member) {
        for (std::size_t i = 0; i < sheet.Rows.size(); ++i)
            Reference(sheet, i, column, sheet.Rows[i].*member, currencies, diagnostics);
    };
    currencyColumn(sources.Get<DbCharacterLevel>(), "Reward", &DbCharacterLevel::Reward);
    currencyColumn(sources.Get<DbQuest>(), "Reward", &DbQuest::Reward);
    currencyColumn(sources.Get<DbAttendance>(), "Reward", &DbAttendance::Reward);
    currencyColumn(sources.Get<DbStageReward>(), "FirstClearReward", &DbStageReward::FirstClearReward);
    currencyColumn(sources.Get<DbAwakeningDungeonReward>(), "FirstClearReward",
                   &DbAwakeningDungeonReward::FirstClearReward);
    currencyColumn(sources.Get<DbSkillGrowthDungeonReward>(), "FirstClearReward",
                   &DbSkillGrowthDungeonReward::FirstClearReward);
}

} // namespace Tablegen
