#include "game/GameFixture.h"

#include "Managers/Base/UpdateManager.h"
#include "Managers/Manager.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

int CountNamed(const char* name) {
    int n = 0;
    for (auto* m : Engine::GameObject::FindObjectsOfType<Manager>(true))
        if (m->Owner()->Name() == name) ++n;
    return n;
}

} // namespace

TEST_F(GameTest, FirstUseOfAnyServiceBuildsTheRootOnce) {
    EXPECT_FALSE(Manager::Exists());
    Manager::UI();
    ASSERT_TRUE(Manager::Exists());
    Engine::GameObject* root = Engine::GameObject::Find("@Managers");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&Manager::Instance(), root->GetComponent<Manager>());
    EXPECT_EQ(&Manager::Updates(), root->GetComponent<UpdateManager>());
    EXPECT_TRUE(root->SurvivesSceneLoad());

    Manager* before = &Manager::Instance();
    Manager::Init();
    EXPECT_EQ(&Manager::Instance(), before);
    EXPECT_EQ(CountNamed("@Managers"), 1);
}

TEST_F(GameTest, InitAdoptsAnExistingRootObject) {
    Engine::GameObject* existing = Engine::GameObject::Create("@Managers");
    Manager* placed = existing->AddComponent<Manager>();
    Manager::Init();
    EXPECT_EQ(&Manager::Instance(), placed);
    EXPECT_EQ(CountNamed("@Managers"), 1);
    EXPECT_NE(existing->GetComponent<UpdateManager>(), nullptr);
}

TEST_F(GameTest, RootSurvivesASceneLoad) {
    Engine::SceneManager::Register("Empty", [] { Engine::GameObject::Create("Thing"); });
    Manager* root = &Manager::Instance();
    Engine::SceneManager::LoadScene("Empty");
    Frames(2);
    EXPECT_TRUE(Manager::Exists());
    EXPECT_EQ(&Manager::Instance(), root);
}
