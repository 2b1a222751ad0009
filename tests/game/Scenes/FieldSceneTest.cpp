#include "game/GameFixture.h"

#include "Managers/Manager.h"
#include "Scenes/FieldScene.h"
#include "Scenes/GameScenes.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"

TEST_F(GameTest, FieldSceneBuildsTheRootAndCountsPlayTimeOncePerSecond) {
    GameScenes::Register();
    Engine::SceneManager::LoadScene("Field");
    Frames(1);
    auto* scene = Engine::GameObject::FindObjectOfType<FieldScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneType(), Define::Scene::Field);
    EXPECT_TRUE(Manager::Exists());
    EXPECT_NE(Engine::GameObject::Find("@EventSystem"), nullptr);

    Frames(60 * 5);
    EXPECT_EQ(scene->PlaySeconds(), 5);
    Frames(30);
    EXPECT_EQ(scene->PlaySeconds(), 5);
    Frames(30);
    EXPECT_EQ(scene->PlaySeconds(), 6);
}
