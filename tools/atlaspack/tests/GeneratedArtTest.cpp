// Checks the art the build produced: every picture the game asks for by name is in the atlas,
// and every sprite lies inside its page.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Root of every path to built art in these tests. The macro comes from the build, and the files
// are read from disk, so the art has to be generated before the tests run.
const fs::path Generated = IDLE_RPG_GENERATED_DIR;

// Returns a value, so it cannot use ASSERT. A file that does not open records a failure naming the
// path, then the empty text makes parse throw, which ends the calling test.
nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    EXPECT_TRUE(in) << p;
    std::ostringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// Counts from 1 and pads to two digits: Numbered("Weapon", 35) runs from Weapon01 through Weapon09
// and Weapon10 to Weapon35. A count of zero gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> v;
    for (int i = 1; i <= count; ++i) v.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    return v;
}

// Every sprite name the screens and tables load.
std::vector<std::string> RequiredSprites() {
    std::vector<std::string> names = {"Normal",
                                      "Magic",
                                      "Rare",
                                      "Unique",
                                      "Heroic",
                                      "Legendary",
                                      "Mythic",
                                      "none",
                                      "Dia",
                                      "Gold",
                                      "WeaponGrowthStone",
                                      "AwakeningStone",
                                      "AccessoryGrowthStone",
                                      "SkillGrowthStone",
                                      "LevelPoint",
                                      "SkillGrowthDungeonTicket",
                                      "AwakeningDungeonTicket",
                                      "AdSkip",
                                      "Ad",
                                      "Panel",
                                      "PanelInner",
                                      "PanelPopup",
                                      "ToastPanel",
                                      "ButtonPrimary",
                                      "ButtonSecondary",
                                      "ButtonDisabled",
                                      "TabOn",
                                      "TabOff",
                                      "Badge",
                                      "BarFrame",
                                      "BarFillHp",
                                      "BarFillExp",
                                      "BarFillStage",
                                      "BarFillBoss",
                                      "ToggleOn",
                                      "ToggleOff",
                                      "ButtonClose",
                                      "ArrowLeft",
                                      "ArrowRight",
                                      "JoystickBase",
                                      "JoystickKnob",
                                      "TitleLogo"};
    for (const auto& group : {Numbered("Weapon", 35), Numbered("Accessory", 35), Numbered("Skill", 30)})
        names.insert(names.end(), group.begin(), group.end());
    // Listed without their prefix, which is added as each is stored, so "Attack" is looked up as
    // "Stat_Attack".
    for (const char* stat : {"Attack",
                             "Hp",
                             "CriticalProbability",
                             "CriticalDamageRate",
                             "HpRecovery",
                             "ExpBonusRate",
                             "GoldBonusRate",
                             "MoveSpeedRate",
                             "AttackSpeedRate",
                             "GrowthStoneRate",
                             "WeaponGrowthDungeonRate",
                             "SkillGrowthDungeonRate",
                             "AccessoryGrowthDungeonRate",
                             "GoldDungeonRate",
                             "ExpDungeonRate",
                             "AwakeningDungeonRate",
                             "BossAttackRate",
                             "HpRecoveryRate",
                             "DarkSkillDamageRate",
                             "LightSkillDamageRate",
                             "ElementSkillDamageRate",
                             "SoulSkillDamageRate",
                             "SkillCoolTime",
                             "SkillSpecific",
                             "SkillDamageRate"})
        names.push_back(std::string("Stat_") + stat);
    return names;
}

} // namespace

TEST(GeneratedArt, AtlasHoldsEveryRequiredSprite) {
    const auto doc = ReadJson(Generated / "Atlases" / "UI.json");
    // A reference into doc, so doc has to stay a named variable for as long as sprites is used.
    const auto& sprites = doc.at("sprites");
    // EXPECT rather than ASSERT lets one run report every missing sprite.
    for (const std::string& name : RequiredSprites()) EXPECT_TRUE(sprites.contains(name)) << "missing sprite " << name;
}

TEST(GeneratedArt, SpritesLieInsideTheirPages) {
    const auto doc = ReadJson(Generated / "Atlases" / "UI.json");
    // Filled in the order of the "pages" array, because a sprite's "page" number is used below as
    // an index into it.
    std::vector<std::pair<int, int>> pageSizes;
    for (const auto& page : doc.at("pages")) {
        SDL_Surface* s = IMG_Load((Generated / "Atlases" / page.get<std::string>()).string().c_str());
        // Stops the test here, since the size of a null surface cannot be read and a skipped page
        // would shift the indexes of those after it.
        ASSERT_NE(s, nullptr) << page;
        EXPECT_LE(s->w, 4096);
        EXPECT_LE(s->h, 4096);
        pageSizes.emplace_back(s->w, s->h);
        SDL_FreeSurface(s);
    }
    for (const auto& [name, s] : doc.at("sprites").items()) {
        SCOPED_TRACE(name);
        const int page = s.at("page");
        // These two must be ASSERTs: pageSizes[page] below does no range check of its own. With
        // two pages, only 0 and 1 pass.
        ASSERT_GE(page, 0);
        ASSERT_LT(page, static_cast<int>(pageSizes.size()));
        EXPECT_GE(s.at("x").get<int>(), 0);
        EXPECT_GE(s.at("y").get<int>(), 0);
        // The far edge may touch the page edge but not cross it: on a page 100 wide, x 90 with w
        // 10 passes and x 91 fails.
        EXPECT_LE(s.at("x").get<int>() + s.at("w").get<int>(), pageSizes[page].first);
        EXPECT_LE(s.at("y").get<int>() + s.at("h").get<int>(), pageSizes[page].second);
        // Entries 0 and 2 are measured against the width, 1 and 3 against the height. Opposite
        // borders may meet but not overlap: a sprite 20 wide accepts 10 + 10 but not 11 + 10.
        const auto& b = s.at("border");
        EXPECT_LE(b[0].get<int>() + b[2].get<int>(), s.at("w").get<int>());
        EXPECT_LE(b[1].get<int>() + b[3].get<int>(), s.at("h").get<int>());
    }
}

TEST(GeneratedArt, DamageGradientsAreBuiltInTheirFormat) {
    // Accepts "#" followed by six or eight hex digits, in either case: "#FF8800" passes, "#F80"
    // does not. The length is tested before s[0] is read, and anything but a string, null
    // included, is refused.
    auto isColour = [](const nlohmann::json& v) {
        if (!v.is_string()) return false;
        const std::string s = v;
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        return s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    };
    for (const char* name : {"PlayerAttack", "PlayerAttack_critical", "MonsterAttack"}) {
        SCOPED_TRACE(name);
        const auto doc = ReadJson(Generated / "Prefabs" / "Fonts" / (std::string(name) + ".json"));
        // A missing key falls back to null, which isColour refuses, so it is reported by name
        // instead of throwing.
        for (const char* key : {"topLeft", "topRight", "bottomLeft", "bottomRight", "outline"})
            EXPECT_TRUE(isColour(doc.value(key, nlohmann::json()))) << key;
        // The other direction: whatever its key, an entry must hold a colour, and "comment" alone
        // may hold something else.
        for (const auto& [key, value] : doc.items())
            EXPECT_TRUE(key == "comment" || isColour(value)) << "unexpected entry " << key;
    }
}

TEST(GeneratedArt, EveryBackgroundIsBuiltAtItsSize) {
    // Chapters cover the field plus a margin at 100 px per unit; the login picture is one portrait screen.
    std::vector<std::tuple<std::string, int, int>> expected = {{"Login", 922, 2048}};
    // Chapter numbers are not padded, so the first file is Chapter1.png, unlike the names Numbered
    // makes.
    for (int chapter = 1; chapter <= 20; ++chapter)
        expected.emplace_back("Chapter" + std::to_string(chapter), 2600, 1150);
    for (const auto& [name, w, h] : expected) {
        SCOPED_TRACE(name);
        SDL_Surface* s = IMG_Load((Generated / "Backgrounds" / (name + ".png")).string().c_str());
        // A picture that is absent or cannot be decoded ends the test, while a wrong size is
        // recorded and the loop goes on.
        ASSERT_NE(s, nullptr) << "missing";
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        SDL_FreeSurface(s);
    }
}

// The content's list of pictures (written with the tables) names every picture a table row uses;
// each must be drawn.
TEST(GeneratedArt, EveryPictureTheTablesNameIsDrawn) {
    const fs::path list = fs::path(IDLE_RPG_ASSET_DIR) / "Excels" / "PICTURES.md";
    // Without the list there is nothing to compare, so the test is reported as skipped, not
    // failed.
    if (!fs::exists(list)) GTEST_SKIP() << "no " << list;
    std::ifstream in(list);
    std::ostringstream text;
    text << in.rdbuf();
    // Has to outlive both loops, because the regex iterators point into this string.
    const std::string all = text.str();
    // Plain auto copies the object out of the temporary that ReadJson returns; a reference would
    // dangle after this line.
    const auto sprites = ReadJson(Generated / "Atlases" / "UI.json").at("sprites");
    // The word boundaries force exactly two digits: Weapon07 matches, Weapon7 and Weapon007 do
    // not. Group 1 is the full sprite name, and text of any other shape is passed over.
    const std::regex atlasName(
        R"(\b(Shop_[A-Za-z0-9]+|Weapon[0-9]{2}|Accessory[0-9]{2}|Skill[0-9]{2}|Stat_[A-Za-z]+)\b)");
    size_t checked = 0;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), atlasName); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(sprites.contains((*it)[1].str())) << "PICTURES.md names " << (*it)[1] << ", which is not drawn";
        ++checked;
    }
    // Group 1 drops the folder, so "Backgrounds/Chapter3" checks for Chapter3.png. Only existence
    // is tested here; sizes belong to the test above.
    const std::regex background(R"(Backgrounds/(Chapter[0-9]+|Login))");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), background); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(fs::exists(Generated / "Backgrounds" / ((*it)[1].str() + ".png"))) << (*it)[0];
        ++checked;
    }
    // If neither pattern matched, both loops would do nothing and the test would pass without
    // checking a single picture.
    EXPECT_GT(checked, 0u) << "the list names no pictures at all; has its format changed?";
}
