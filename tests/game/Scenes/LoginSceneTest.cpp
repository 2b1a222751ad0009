#include "game/GameFixture.h"

#include "Data/Utils/DbLoadChecker.h"
#include "Data/Utils/TableAssets.h"
#include "GameRegistration.h"
#include "Scenes/GameScenes.h"
#include "Scenes/LoginScene.h"
#include "UIs/Etc/UI_Login.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneManager.h"

#include <filesystem>

namespace {

// The build's table assets, copied to a folder of our own so one can go missing.
class LoginSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::filesystem::path built = std::filesystem::path(IDLE_RPG_GENERATED_DIR) / "Excels/Generated";
        if (!std::filesystem::exists(built / "Stat")) GTEST_SKIP() << "no generated table assets in this build";
        root = std::filesystem::temp_directory_path() / ("idle_rpg_login_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Excels");
        std::filesystem::copy(built, root / "Excels/Generated", std::filesystem::copy_options::recursive);
        TableAssets::SetOverrideRoot(root.string(), true);
        GameRegistration::Components();
        GameScenes::Register();
    }
    void TearDown() override {
        if (!root.empty()) std::filesystem::remove_all(root);
        GameTest::TearDown();
    }
    std::filesystem::path root;
};

} // namespace

TEST_F(LoginSceneTest, AMissingTableStopsTheLoadAndTheScreenOffersNothing) {
    // The file has no prefix, but the scene reports the table's type name, "DbStat".
    std::filesystem::remove(root / "Excels/Generated/Stat");
    // The error count is compared with its value before the load, so errors logged earlier do not
    // matter.
    const long long errorsBefore = Engine::Log::ErrorCount();
    Engine::SceneManager::LoadScene("Login");
    Frames(5);
    auto* scene = Engine::GameObject::FindObjectOfType<LoginScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->TablesLoaded());
    EXPECT_EQ(scene->FailedTable(), "DbStat");
    EXPECT_GT(Engine::Log::ErrorCount(), errorsBefore);
    ASSERT_NE(UI_Login::I(), nullptr);
    EXPECT_EQ(UI_Login::I()->CurrentState(), UI_Login::State::Waiting);
    EXPECT_FALSE(DbLoadChecker::I().IsFinished());
    EXPECT_EQ(Engine::GameObject::Find("TouchToStart"), nullptr);
}
