/*
 * Checks when a scene load takes effect, which objects live through it and what the type searches
 * return. Scenes are registered as functions that build their objects; LoadScene only notes the
 * request, and the engine carries it out at a frame boundary. So a test asks for a scene, runs a
 * frame and then looks at the journal, at lookups by name and at Ref handles taken earlier.
 */
#include "engine/EngineFixture.h"

#include "engine/Core/Ref.h"
#include "engine/Core/SceneManager.h"

using namespace Engine;

using Scenes = EngineTest;

namespace {
// Empty types: the derived one lets a search for the base prove that it matches by inheritance and
// not by exact type.
class Marker : public Component {};
class SpecialMarker : public Marker {};
} // namespace

TEST_F(Scenes, LoadReplacesSceneObjectsAndKeepsSurvivors) {
    SceneManager::Register("Login", [&] {
        auto* root = GameObject::Create("LoginRoot");
        root->AddComponent<Recorder>(&j, "login");
        auto* sound = GameObject::Create("@Sound");
        auto* child = GameObject::Create("Music", sound);
        GameObject::DontDestroyOnLoad(child); // marks the whole tree from its root
    });
    SceneManager::Register("Field", [&] { GameObject::Create("FieldRoot")->AddComponent<Recorder>(&j, "field"); });

    SceneManager::LoadScene("Login");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "") << "a load asked between frames waits for the next frame";
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Login");
    EXPECT_EQ(j, (Journal{"login:Awake", "login:OnEnable", "login:Start", "login:Update", "login:LateUpdate"}))
        << "the scene is built at the start of the frame, so it already runs in it";
    // Taken before the switch because a Ref can be tested after its object is gone, where a raw
    // pointer would dangle. After the load login must read as empty and sound as alive.
    Ref<GameObject> sound(GameObject::Find("@Sound"));
    Ref<GameObject> login(GameObject::Find("LoginRoot"));
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->SurvivesSceneLoad());

    j.clear();
    auto* loader = GameObject::Find("LoginRoot")->GetComponent<Recorder>();
    // The request comes in Update, yet "login:LateUpdate" still follows. The old scene is then
    // taken down before the new one is built, and "field" has no Start yet, as that belongs to the
    // next frame.
    loader->OnUpdateDo = [](Recorder*) { SceneManager::LoadScene("Field"); };
    Frames(1);
    EXPECT_EQ(j, (Journal{"login:Update", "login:LateUpdate", "login:OnDisable", "login:OnDestroy", "field:Awake",
                          "field:OnEnable"}))
        << "a load asked inside a frame happens at its end";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Field");
    EXPECT_FALSE(login);
    EXPECT_TRUE(sound);
    EXPECT_NE(GameObject::Find("@Sound/Music"), nullptr);
    EXPECT_NE(GameObject::Find("FieldRoot"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnErrorNamingIt) {
    try {
        SceneManager::LoadScene("Nowhere");
        FAIL() << "expected SceneError";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
    }
    // The name is checked in LoadScene itself, so a refused request leaves nothing behind for the
    // next frame.
    EXPECT_FALSE(SceneManager::PendingScene().has_value());
}

TEST_F(Scenes, FindObjectOfTypeSkipsInactiveAndDyingAndMatchesDerived) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<SpecialMarker>();
    hidden->SetActive(false);
    auto* dying = GameObject::Create("Dying");
    dying->AddComponent<Marker>();
    // No frame runs in this test, so the object still exists and is only marked; the searches must
    // already pass over it.
    GameObject::Destroy(dying);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<SpecialMarker>(true), nullptr) << "includeInactive finds it";

    auto* shown = GameObject::Create("Shown");
    auto* special = shown->AddComponent<SpecialMarker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), special);
    // The two are on Hidden and Shown. The dying one is left out even when inactive objects are
    // included.
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(Scenes, AnObjectTakenOutOfASurvivingTreeStillSurvives) {
    SceneManager::Register("Next", [] {});
    GameObject* keep = GameObject::Create("Keep");
    GameObject::DontDestroyOnLoad(keep);
    // Taken never gets a mark of its own: it is covered only through Keep, and that must hold
    // after it leaves the tree below. Inner is the opposite case, leaving a tree that does not
    // survive.
    Ref<GameObject> taken(GameObject::Create("Taken", keep));
    Ref<GameObject> plain(GameObject::Create("Plain"));
    GameObject* inner = GameObject::Create("Inner", plain.Get());
    taken->GetTransform()->SetParent(nullptr);
    inner->GetTransform()->SetParent(nullptr);
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(taken) << "taken out of a surviving tree";
    EXPECT_FALSE(plain);
    EXPECT_EQ(GameObject::Find("Inner"), nullptr) << "taken out of a scene tree dies with the scene";
}
