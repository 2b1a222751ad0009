/*
 * Checks how the managers' root object comes into being and how long it lasts: built on first use,
 * taken over when one is already there, and kept across a scene load. The last test checks the
 * font and text styles that the root takes from the user's language. Identity is checked by
 * comparing addresses, because a rebuilt root would have the same name and components.
 */
#include "game/GameFixture.h"
#include "game/ShippedResourcesFixture.h"

#include "Data/DbUser/DbUserSetting.h"
#include "Managers/Base/UpdateManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"

namespace {

// Goes by the Manager component first and the name second, so an object that only shares the name
// is not counted.
int CountNamed(const char* name) {
    int n = 0;
    for (auto* m : Engine::GameObject::FindObjectsOfType<Manager>(true))
        if (m->Owner()->Name() == name) ++n;
    return n;
}

} // namespace

TEST_F(GameTest, FirstUseOfAnyServiceBuildsTheRootOnce) {
    // Asking whether the root exists must not build it.
    EXPECT_FALSE(Manager::Exists());
    // The result is not needed; the call is made for its side effect of building the root.
    Manager::UI();
    ASSERT_TRUE(Manager::Exists());
    Engine::GameObject* root = Engine::GameObject::Find("@Managers");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&Manager::Instance(), root->GetComponent<Manager>());
    EXPECT_EQ(&Manager::Updates(), root->GetComponent<UpdateManager>());
    EXPECT_TRUE(root->SurvivesSceneLoad());

    Manager* before = &Manager::Instance();
    // A second Init must leave the root as it is, with neither a new instance nor a second object.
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
    // The placed object had only a Manager: Init keeps that one and adds the service component it
    // lacks.
    EXPECT_NE(existing->GetComponent<UpdateManager>(), nullptr);
}

TEST_F(GameTest, RootSurvivesASceneLoad) {
    Engine::SceneManager::Register("Empty", [] { Engine::GameObject::Create("Thing"); });
    Manager* root = &Manager::Instance();
    Engine::SceneManager::LoadScene("Empty");
    Frames(2);
    // Asked before Instance, which would build a new root if the old one were gone.
    EXPECT_TRUE(Manager::Exists());
    EXPECT_EQ(&Manager::Instance(), root);
}

namespace {

using ManagerTextStylesTest = ShippedResourcesTest;

TEST_F(ManagerTextStylesTest, TheRootTakesTheFontAndStylesOfTheLanguageSetOnceForTheRun) {
    // The order matters: the preferences are written first, Set builds the user's setting from
    // them, and Init then takes the language from that setting.
    Engine::Prefs::SetInt("Setting", 2);
    Engine::Prefs::SetString("Language", "Japanese");
    DbUserSetting::Set();
    Manager::Init();

    ASSERT_NE(Manager::Font(), nullptr);
    EXPECT_EQ(Manager::Font()->Language(), "Japanese");
    const std::pair<std::shared_ptr<const Engine::TextStyle>, Engine::TextStyle::Kind> styles[] = {
        {Manager::NormalFont(), Engine::TextStyle::Kind::Normal},
        {Manager::OutlineFont(), Engine::TextStyle::Kind::Outline},
        {Manager::ShadowFont(), Engine::TextStyle::Kind::Shadow},
        {Manager::ThinFont(), Engine::TextStyle::Kind::ThinOutline},
    };
    for (const auto& [style, kind] : styles) {
        ASSERT_NE(style, nullptr) << Engine::TextStyle::KindName(kind);
        EXPECT_EQ(style->Style, kind);
        // The kind alone would also fit a style of another language, so the name has to carry the
        // language too.
        EXPECT_NE(style->Name.find("_Japanese"), std::string::npos) << style->Name;
    }

    // A language chosen later shows at the next start, not in this run.
    DbUserSetting::Find(0)->Language.SetValue(Define::Language::Korean);
    // The setting now says Korean, but the root keeps what it took at Init.
    EXPECT_EQ(Manager::Font()->Language(), "Japanese");
    EXPECT_NE(Manager::OutlineFont()->Name.find("_Japanese"), std::string::npos);
}

} // namespace
