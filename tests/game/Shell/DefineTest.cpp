#include "UIs/Utils/DamageGradient.h"
#include "Utils/Define.h"

#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A store holding the three damage gradients, each with its own top-left colour.
class DamageColorTest : public ::testing::Test {
protected:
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
    for (const Case& c : {Case{true, false, Engine::Color(1, 0, 0)}, Case{true, true, Engine::Color(0, 1, 0)},
                          Case{false, true, Engine::Color(0, 1, 0)}, Case{false, false, Engine::Color(0, 0, 1)}}) {
        auto g = Define::DamageColor(c.player, c.critical);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->TopLeft, c.topLeft) << "player " << c.player << " critical " << c.critical;
    }
}

TEST_F(DamageColorTest, MissingGradientReadsAsWhite) {
    std::filesystem::remove(dir / "Prefabs/Fonts/MonsterAttack.json");
    auto g = Define::DamageColor(false, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->TopLeft, Engine::Color::White());
    EXPECT_EQ(g->BottomRight, Engine::Color::White());
}

TEST(DamageGradient, BlendsTheFourCorners) {
    DamageGradient g = DamageGradient::Parse(
        R"({"topLeft": "#000000", "topRight": "#FF0000", "bottomLeft": "#0000FF", "bottomRight": "#FFFFFF", "outline": "#000000"})",
        "g.json");
    EXPECT_EQ(g.At(0, 0), Engine::Color(0, 0, 0));
    EXPECT_EQ(g.At(1, 1), Engine::Color(1, 1, 1));
    Engine::Color mid = g.At(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(mid.R, 0.5f);
    EXPECT_FLOAT_EQ(mid.G, 0.25f);
    EXPECT_FLOAT_EQ(mid.B, 0.5f);
}

TEST(DamageGradient, ErrorsNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    for (const Case& c : {Case{"[]", "(document)"},
                          Case{R"({"topRight": "#FFF", "bottomLeft": "#000000"})", "topLeft"},
                          Case{R"({"topLeft": "#GG0000", "topRight": "#FFFFFF", "bottomLeft": "#000000", "bottomRight": "#000000", "outline": "#000000"})", "topLeft"},
                          Case{R"({"topLeft": "#000000", "topRight": "#FFFFFF", "bottomLeft": "#000000", "bottomRight": "#000000"})", "outline"},
                          Case{R"({"topLeft": "#000000", "topRight": "#FFFFFF", "bottomLeft": "#000000", "bottomRight": "#000000", "outline": "#000000", "glow": 1})", "glow"}}) {
        try {
            DamageGradient::Parse(c.json, "Grad.json");
            FAIL() << c.json;
        } catch (const Engine::ResourceError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Grad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST(Define, DamageSizes) {
    EXPECT_EQ(Define::DamageSize(true), 6.0f);
    EXPECT_EQ(Define::DamageSize(false), 3.0f);
}

} // namespace
