// Checks the art the build produced: every picture the game asks for by name is in the atlas,
// and every sprite lies inside its page.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

const fs::path Generated = IDLE_RPG_GENERATED_DIR;

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    EXPECT_TRUE(in) << p;
    std::ostringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// Every sprite name the screens load.
std::vector<std::string> RequiredSprites() {
    std::vector<std::string> names = {"Normal", "Magic", "Rare", "Unique", "Heroic", "Legendary", "Mythic", "none",
                                      "Dia", "Gold", "WeaponGrowthStone", "AwakeningStone", "AccessoryGrowthStone",
                                      "SkillGrowthStone", "LevelPoint", "SkillGrowthDungeonTicket",
                                      "AwakeningDungeonTicket", "AdSkip", "Ad",
                                      "Panel", "PanelInner", "PanelPopup", "ToastPanel", "ButtonPrimary",
                                      "ButtonSecondary", "ButtonDisabled", "TabOn", "TabOff", "Badge", "BarFrame",
                                      "BarFillHp", "BarFillExp", "BarFillStage", "BarFillBoss", "ToggleOn",
                                      "ToggleOff", "ButtonClose", "ArrowLeft", "ArrowRight", "JoystickBase",
                                      "JoystickKnob"};
    return names;
}

}  // namespace

TEST(GeneratedArt, AtlasHoldsEveryRequiredSprite) {
    const auto doc = ReadJson(Generated / "Atlases" / "UI.json");
    const auto& sprites = doc.at("sprites");
    for (const std::string& name : RequiredSprites()) EXPECT_TRUE(sprites.contains(name)) << "missing sprite " << name;
}

TEST(GeneratedArt, SpritesLieInsideTheirPages) {
    const auto doc = ReadJson(Generated / "Atlases" / "UI.json");
    std::vector<std::pair<int, int>> pageSizes;
    for (const auto& page : doc.at("pages")) {
        SDL_Surface* s = IMG_Load((Generated / "Atlases" / page.get<std::string>()).string().c_str());
        ASSERT_NE(s, nullptr) << page;
        EXPECT_LE(s->w, 4096);
        EXPECT_LE(s->h, 4096);
        pageSizes.emplace_back(s->w, s->h);
        SDL_FreeSurface(s);
    }
    for (const auto& [name, s] : doc.at("sprites").items()) {
        SCOPED_TRACE(name);
        const int page = s.at("page");
        ASSERT_GE(page, 0);
        ASSERT_LT(page, static_cast<int>(pageSizes.size()));
        EXPECT_GE(s.at("x").get<int>(), 0);
        EXPECT_GE(s.at("y").get<int>(), 0);
        EXPECT_LE(s.at("x").get<int>() + s.at("w").get<int>(), pageSizes[page].first);
        EXPECT_LE(s.at("y").get<int>() + s.at("h").get<int>(), pageSizes[page].second);
        const auto& b = s.at("border");
        EXPECT_LE(b[0].get<int>() + b[2].get<int>(), s.at("w").get<int>());
        EXPECT_LE(b[1].get<int>() + b[3].get<int>(), s.at("h").get<int>());
    }
}

TEST(GeneratedArt, DamageGradientsAreBuiltInTheirFormat) {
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
        for (const char* key : {"topLeft", "topRight", "bottomLeft", "bottomRight", "outline"})
            EXPECT_TRUE(isColour(doc.value(key, nlohmann::json()))) << key;
        for (const auto& [key, value] : doc.items())
            EXPECT_TRUE(key == "comment" || isColour(value)) << "unexpected entry " << key;
    }
}
