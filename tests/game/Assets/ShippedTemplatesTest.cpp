#include "game/GameFixture.h"

#include "GameRegistration.h"

#include "engine/Core/GameObject.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every template the game ships, as resource paths ("Prefabs/Backgrounds/Chapter1").
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> paths;
    const std::filesystem::path root = std::filesystem::path(IDLE_RPG_ASSET_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

} // namespace

// A template naming a component nobody registered, or one that does not build, would only fail
// when a player reaches the screen that uses it.
TEST_F(GameTest, EveryShippedTemplateNamesKnownComponentsAndBuilds) {
    GameRegistration::Components();
    Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
    Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
    const auto paths = ShippedTemplates();
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(prefab->UnknownComponentTypes().empty());
        Engine::GameObject* copy = prefab->Instantiate();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), prefab->Name());
        Engine::GameObject::Destroy(copy);
    }
    Frames(1);
    Engine::Resources::Reset();
}
