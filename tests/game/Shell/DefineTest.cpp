/*
 * Checks which colour gradient and which text size a damage number gets, depending on who strikes
 * and whether the hit is critical. The fixture writes small gradient files to a temporary store,
 * so the choice can be told from the colour, while a separate test loads the real generated
 * gradients. Resources are shared by the whole process and are reset around each use.
 */
#include "Utils/Define.h"
#include "engine/Graphics/ColorGradient.h"

#include "engine/Resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A store holding the three damage gradients, each with its own top-left colour.
class DamageColorTest : public ::testing::Test {
protected:
    // Reset comes first, so that only this store can answer. The files are written before the
    // store is made visible.
    void SetUp() override {
        Engine::Resources::Reset();
        dir = std::filesystem::temp_directory_path() / ("shell_gradients_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Prefabs/Fonts");
        Write("PlayerAttack", "#FF0000");
        Write("PlayerAttack_critical", "#00FF00");
        Write("MonsterAttack", "#0000FF");
        Engine::Resources::PushOverrideRoot(dir);
    }
    void TearDown() override {
        Engine::Resources::Reset();
        std::filesystem::remove_all(dir);
    }
    // The gradients differ only in the top-left colour, which is therefore enough to tell which
    // file was loaded.
    void Write(const std::string& name, const std::string& topLeft) {
        std::ofstream(dir / "Prefabs/Fonts" / (name + ".json"))
            << R"({"topLeft": ")" << topLeft
            << R"(", "topRight": "#FFFFFF", "bottomLeft": "#000000", "bottomRight": "#00000080", "outline": "#112233"})";
    }
    std::filesystem::path dir;
};

TEST_F(DamageColorTest, CriticalWinsOverWhoStrikes) {
    struct Case {
        bool player, critical;
        Engine::Color topLeft;
    };
    // The two critical cases expect the same green, whoever strikes; red and blue appear only for
    // normal hits.
    for (const Case& c : {Case{true, false, Engine::Color(1, 0, 0)}, Case{true, true, Engine::Color(0, 1, 0)},
                          Case{false, true, Engine::Color(0, 1, 0)}, Case{false, false, Engine::Color(0, 0, 1)}}) {
        auto g = Define::DamageColor(c.player, c.critical);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->TopLeft, c.topLeft) << "player " << c.player << " critical " << c.critical;
    }
}

// A missing file gives a usable all-white gradient, not null. Two opposite corners are checked,
// and neither is white in the files written above.
TEST_F(DamageColorTest, MissingGradientReadsAsWhite) {
    std::filesystem::remove(dir / "Prefabs/Fonts/MonsterAttack.json");
    auto g = Define::DamageColor(false, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->TopLeft, Engine::Color::White());
    EXPECT_EQ(g->BottomRight, Engine::Color::White());
}

// Loads the paths directly, because DamageColor would hide a missing file behind its white
// gradient.
TEST(Define, ShippedGradientsLoad) {
    Engine::Resources::Reset();
    Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
    for (const char* path :
         {Define::PlayerAttackColorPath, Define::CriticalAttackColorPath, Define::MonsterAttackColorPath})
        EXPECT_NE(Engine::Resources::Load<Engine::ColorGradient>(path), nullptr) << path;
    Engine::Resources::Reset();
}

// The argument says whether the player strikes; a critical hit has no say in the size.
TEST(Define, DamageSizes) {
    EXPECT_EQ(Define::DamageSize(true), 6.0f);
    EXPECT_EQ(Define::DamageSize(false), 3.0f);
}

} // namespace
