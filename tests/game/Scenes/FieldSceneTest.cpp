#include "game/GameFixture.h"
#include "game/ShippedResourcesFixture.h"

#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "Scenes/FieldScene.h"
#include "Scenes/GameScenes.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Graphics/SpriteRenderer.h"

TEST_F(GameTest, FieldSceneBuildsTheRootAndCountsPlayTimeOncePerSecond) {
    GameRegistration::Components();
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

// The field fades through "@Fade" between attempts; it must be in the scene, clear, from the start.
TEST_F(ShippedResourcesTest, FieldSceneHoldsTheClearFadeSprite) {
    GameRegistration::Components();
    GameScenes::Register();
    Engine::SceneManager::LoadScene("Field");
    Frames(1);
    Engine::GameObject* fade = Engine::GameObject::Find("@Fade");
    ASSERT_NE(fade, nullptr);
    auto* sprite = fade->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->GetSprite(), nullptr);
    EXPECT_EQ(sprite->GetColor().A, 0.0f);
}
