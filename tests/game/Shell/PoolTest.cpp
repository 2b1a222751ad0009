#include "game/Shell/ShellFixture.h"

#include "Data/Enums/GradeType.h"
#include "Managers/Base/Pool.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/Poolable.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Prefabs/Prefab.h"

#include <filesystem>

namespace {

class PoolTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A pooled template with a child, a plain one whose file and object names differ, and
        // a plain one named by its file.
        Write("Prefabs/Effects/Spark.json",
              R"({"name": "Spark", "components": [{"type": "Poolable"}], "children": [{"name": "Glow"}]})");
        Write("Prefabs/UI/Card.json", R"({"name": "ItemCard"})");
        Write("Prefabs/UI/Plain.json", R"({})");
    }
    static ResourceManager& Res() { return Manager::Resource(); }
    static PoolManager& Pools() { return Manager::Pool(); }
};

TEST_F(PoolTest, PoolRootExistsAndSurvivesSceneLoads) {
    Manager::Init();
    Engine::GameObject* root = Engine::GameObject::Find("@Pool_Root");
    ASSERT_NE(root, nullptr);
    // Waiting copies hang below this root, so they outlive a scene load only because the root
    // does.
    EXPECT_TRUE(root->SurvivesSceneLoad());
    EXPECT_EQ(Pools().Root(), root->GetTransform());
    // A second Init keeps the same root.
    Pools().Init();
    EXPECT_EQ(Pools().Root(), root->GetTransform());
}

TEST_F(PoolTest, EmptyPoolGrowsAndPushingBackMakesItLarger) {
    Engine::GameObject* first = Res().Instantiate("Effects/Spark");
    ASSERT_NE(first, nullptr);
    // The first Instantiate created the pool. Its key is the template's name "Spark", without the
    // folder from the path.
    Pool* pool = Pools().Find("Spark");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->WaitingCount(), 0u); // its one copy was handed out
    EXPECT_EQ(pool->Root()->Owner()->Name(), "Spark_Root");
    EXPECT_EQ(pool->Root()->Parent(), Pools().Root());

    // No copy is waiting, so the pool makes a second one instead of returning nothing.
    Engine::GameObject* second = Res().Instantiate("Effects/Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (auto* go : {first, second}) {
        EXPECT_EQ(go->Name(), "Spark");
        EXPECT_TRUE(go->GetComponent<Poolable>()->IsUsing);
        EXPECT_TRUE(go->ActiveSelf());
        ASSERT_EQ(go->GetTransform()->ChildCount(), 1u); // the template's child came along
    }

    Res().Destroy(first);
    Res().Destroy(second);
    // Two copies wait although the pool began with one: what it made on demand stays with it.
    EXPECT_EQ(pool->WaitingCount(), 2u);
    for (auto* go : {first, second}) {
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_FALSE(go->GetComponent<Poolable>()->IsUsing);
        EXPECT_EQ(go->GetTransform()->Parent(), pool->Root());
    }
    // A destruction would be carried out within this frame, so the copies are checked after it as
    // well.
    Frames(1);
    // Pooled copies are kept, not destroyed.
    EXPECT_FALSE(first->PendingDestroy());
}

TEST_F(PoolTest, CountFillsANewPoolOnly) {
    Engine::GameObject* go = Res().Instantiate("Effects/Spark", 5);
    ASSERT_NE(go, nullptr);
    // Five copies are made and one is handed out, which leaves 4. The second call finds the pool
    // already there, ignores its count and just takes one, leaving 3.
    EXPECT_EQ(Pools().Find("Spark")->WaitingCount(), 4u);
    Res().Instantiate("Effects/Spark", 5);
    EXPECT_EQ(Pools().Find("Spark")->WaitingCount(), 3u);
}

TEST_F(PoolTest, LastPushedIsFirstHandedOut) {
    Engine::GameObject* a = Res().Instantiate("Effects/Spark");
    Engine::GameObject* b = Res().Instantiate("Effects/Spark");
    Res().Destroy(a);
    Res().Destroy(b);
    // The pool works as a stack: a was pushed first and b last, so b comes out before a.
    EXPECT_EQ(Res().Instantiate("Effects/Spark"), b);
    EXPECT_EQ(Res().Instantiate("Effects/Spark"), a);
}

TEST_F(PoolTest, DestroyingAWaitingCopyAgainPushesItOnce) {
    Engine::GameObject* a = Res().Instantiate("Effects/Spark");
    Res().Destroy(a);
    // Were the same copy pushed twice, the pool would later hand one object to two users. The
    // count of 1 and the two different objects below rule that out.
    Res().Destroy(a);
    EXPECT_EQ(Pools().Find("Spark")->WaitingCount(), 1u);
    // Handed out once, then the pool makes a fresh copy.
    Engine::GameObject* again = Res().Instantiate("Effects/Spark");
    Engine::GameObject* fresh = Res().Instantiate("Effects/Spark");
    EXPECT_EQ(again, a);
    EXPECT_NE(fresh, a);
}

TEST_F(PoolTest, PlainTemplatesGiveDistinctCopiesWithTheTemplatesName) {
    Engine::GameObject* one = Res().Instantiate("UI/Card");
    Engine::GameObject* two = Res().Instantiate("UI/Card");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->Name(), "ItemCard");
    EXPECT_EQ(two->Name(), "ItemCard");
    EXPECT_EQ(one->GetComponent<Poolable>(), nullptr);
    EXPECT_EQ(Pools().Find("ItemCard"), nullptr);
    // This template has no name of its own, so the copy is called after the file. For Card the
    // name in the file wins over the file name.
    EXPECT_EQ(Res().Instantiate("UI/Plain")->Name(), "Plain");

    Res().Destroy(one);
    Frames(1);
    // Both cards share a name, so finding the second one shows that only the first was destroyed.
    EXPECT_EQ(Engine::GameObject::Find("ItemCard"), two);
}

TEST_F(PoolTest, ParentOrTopLevelOfTheLoadedScene) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* under = Res().Instantiate("Effects/Spark", 1, holder->GetTransform());
    EXPECT_EQ(under->GetTransform()->Parent(), holder->GetTransform());
    Engine::GameObject* card = Res().Instantiate("UI/Card", 1, holder->GetTransform());
    EXPECT_EQ(card->GetTransform()->Parent(), holder->GetTransform());

    Res().Destroy(under);
    // The same copy comes back, now without a parent: the place it had under Holder is not
    // remembered, and it does not stay below the pool's root either.
    Engine::GameObject* top = Res().Instantiate("Effects/Spark");
    EXPECT_EQ(top, under);
    EXPECT_EQ(top->GetTransform()->Parent(), nullptr);
    // Out of the pool root, so it goes with the scene like any scene object.
    EXPECT_FALSE(top->SurvivesSceneLoad());
    // The scene builds nothing, so a Spark found after the load could only be left over from
    // before.
    Engine::SceneManager::Register("Next", [] {});
    Engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(Engine::GameObject::Find("Spark"), nullptr);
}

TEST_F(PoolTest, WaitingCopiesSurviveASceneLoad) {
    Engine::GameObject* a = Res().Instantiate("Effects/Spark");
    Res().Destroy(a);
    Engine::SceneManager::Register("Next", [] {});
    Engine::SceneManager::LoadScene("Next");
    Frames(2);
    // Getting the same object back shows that the waiting copy was kept through the load and not
    // made anew.
    EXPECT_EQ(Res().Instantiate("Effects/Spark"), a);
}

TEST_F(PoolTest, LoadFindsThePoolsTemplateFirst) {
    Res().Instantiate("Effects/Spark");
    // Only the last part of the path is matched against pool names; no such folder exists in the
    // store, so the result must come from the pool.
    auto fromPool = Res().Load<Engine::Prefab>("Anything/At/All/Spark");
    ASSERT_NE(fromPool, nullptr);
    EXPECT_EQ(fromPool, Pools().GetOriginal("Spark"));
    // No pool of that name: the store's file.
    auto card = Res().Load<Engine::Prefab>("Prefabs/UI/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "ItemCard");
    // A missing template gives null from both Load and Instantiate and does not throw, so callers
    // have to check.
    EXPECT_EQ(Res().Load<Engine::Prefab>("Prefabs/UI/Nothing"), nullptr);
    EXPECT_EQ(Res().Instantiate("UI/Nothing"), nullptr);
}

TEST_F(PoolTest, ClearDropsPoolsButLeavesCopiesInUseAlone) {
    Engine::GameObject* inUse = Res().Instantiate("Effects/Spark");
    Engine::GameObject* waiting = Res().Instantiate("Effects/Spark");
    Res().Destroy(waiting);
    // Refs are used for what Clear destroys, since they turn empty when their object goes and a
    // raw pointer could not be asked. The copy in use is expected to live, so a plain pointer will
    // do for it.
    Engine::Ref<Engine::GameObject> waitingCopy(waiting);
    Engine::Ref<Engine::Transform> oldRoot(Pools().Find("Spark")->Root());

    Pools().Clear();
    EXPECT_EQ(Pools().Find("Spark"), nullptr);
    EXPECT_EQ(Pools().GetOriginal("Spark"), nullptr);
    // Clear drops the pools from the lookup at once, but their objects leave the tree only once a
    // frame has run.
    Frames(1);
    EXPECT_EQ(Pools().Root()->ChildCount(), 0u);
    EXPECT_FALSE(waitingCopy) << "the waiting copy goes with its pool";
    EXPECT_FALSE(inUse->PendingDestroy());
    EXPECT_TRUE(inUse->ActiveSelf());

    // Loading by path reads the store again; the next copy comes with a fresh pool.
    EXPECT_NE(Res().Load<Engine::Prefab>("Prefabs/Effects/Spark"), nullptr);
    Engine::GameObject* fresh = Res().Instantiate("Effects/Spark");
    ASSERT_NE(fresh, nullptr);
    // The new pool starts with its own copy; the one still in use belongs to no pool at this
    // moment.
    EXPECT_NE(fresh, inUse);
    ASSERT_NE(Pools().Find("Spark"), nullptr);
    EXPECT_FALSE(oldRoot) << "the old pool's root went with it";
    EXPECT_NE(Pools().Find("Spark")->Root(), nullptr);

    // The old copy now finds the new pool of its name and joins it.
    Res().Destroy(inUse);
    // Pools are matched by name when a copy is given back. The new pool's only copy is handed out,
    // so the old copy brings its count from 0 to 1.
    EXPECT_EQ(Pools().Find("Spark")->WaitingCount(), 1u);
}

TEST_F(PoolTest, CopyOfAClearedPoolIsDestroyedForGood) {
    Engine::GameObject* inUse = Res().Instantiate("Effects/Spark");
    Pools().Clear();
    // Unlike in the test above, no new pool of that name exists yet, so the copy has nowhere to go
    // and is destroyed.
    Res().Destroy(inUse);
    EXPECT_TRUE(inUse->PendingDestroy());
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("Spark"), nullptr);
}

TEST_F(PoolTest, InstantiateOtherCopiesItsTemplate) {
    Engine::GameObject* spark = Res().Instantiate("Effects/Spark", 1, nullptr);
    // Passing an object copies its template, found by the object's name, and not the object's
    // present state. Spark's file lies in Effects, so the plain name works here only because the
    // pool knows the template.
    Engine::GameObject* another = Res().Instantiate(spark);
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, spark);
    EXPECT_EQ(another->Name(), "Spark");
    EXPECT_EQ(another->GetComponent<Poolable>()->IsUsing, true);

    // Without a pool the name is tried directly under Prefabs/.
    Write("Prefabs/Banner.json", R"({"name": "Banner"})");
    // Built straight from the prefab and without a Poolable, so no pool of this name exists and
    // the copy must come from the file.
    Engine::GameObject* banner = Engine::Resources::Load<Engine::Prefab>("Prefabs/Banner")->Instantiate();
    Engine::GameObject* copy = Res().Instantiate(banner);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, banner);
    EXPECT_EQ(copy->Name(), "Banner");
    EXPECT_EQ(Res().Instantiate(nullptr), nullptr);
}

TEST_F(PoolTest, DestroyIgnoresNothingAndInactiveObjects) {
    Res().Destroy(nullptr);
    Engine::GameObject* off = Engine::GameObject::Create("Off");
    off->SetActive(false);
    // An inactive object is left as it is even when it never belonged to a pool, so callers cannot
    // use this to remove something they have hidden.
    Res().Destroy(off);
    Frames(1);
    EXPECT_FALSE(off->PendingDestroy());
}

TEST_F(PoolTest, PushOfAnUnknownNameDestroys) {
    Engine::GameObject* go = Engine::GameObject::Create("Stray");
    // The component is added by hand and no pool is called "Stray", so Push has nowhere to keep
    // the object and must not leave it lying in the scene.
    Poolable* p = go->AddComponent<Poolable>();
    Pools().Push(p);
    EXPECT_TRUE(go->PendingDestroy());
}

TEST_F(PoolTest, SecondPoolOfOneNameIsAnError) {
    auto spark = Engine::Resources::Load<Engine::Prefab>("Prefabs/Effects/Spark");
    Pools().CreatePool(spark, 0);
    // A second pool is refused with an exception instead of silently taking the first one's place,
    // since copies find their pool by name alone.
    EXPECT_THROW(Pools().CreatePool(spark, 0), std::logic_error);
}

TEST_F(PoolTest, ACopyDestroyedBehindThePoolsBackIsSkipped) {
    Engine::GameObject* a = Res().Instantiate("Effects/Spark");
    Engine::GameObject* b = Res().Instantiate("Effects/Spark");
    Res().Destroy(a);
    Res().Destroy(b);
    // b was pushed last and would be next out, but it is destroyed through the engine, so the pool
    // is not told. The next request must pass over the dead entry and reach a.
    Engine::GameObject::Destroy(b);
    Frames(1);
    EXPECT_EQ(Res().Instantiate("Effects/Spark"), a);
}

// Sprites come from the atlas "UI" under their whole name, "/" included.
TEST_F(PoolTest, LoadSpriteLooksInTheUiAtlas) {
    std::filesystem::path page = std::filesystem::path(IDLE_RPG_GENERATED_DIR) / "Atlases" / "UI.png";
    ASSERT_TRUE(std::filesystem::exists(page)) << "the build makes the UI atlas";
    // The folder has to exist first, because copy_file does not create it.
    std::filesystem::create_directories(store / "Atlases");
    std::filesystem::copy_file(page, store / "Atlases" / "UI.png");
    // The atlas description is written here while its page image comes from the build. The two
    // sprites differ in width, 4 and 8, so the checks can tell whether "Frames/Rare" was cut down
    // to "Rare".
    Write("Atlases/UI.json", R"({"pages": ["UI.png"], "sprites": {
        "Rare": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4},
        "Frames/Rare": {"page": 0, "x": 4, "y": 0, "w": 8, "h": 8}}})");
    auto rare = Res().Load<Engine::Sprite>(EnumName(GradeType::Rare));
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->Name, "Rare");
    EXPECT_EQ(rare->W, 4);
    auto slashed = Res().Load<Engine::Sprite>("Frames/Rare");
    ASSERT_NE(slashed, nullptr);
    EXPECT_EQ(slashed->W, 8);
    // An unknown sprite name gives null, as a missing template does.
    EXPECT_EQ(Res().Load<Engine::Sprite>("Unknown"), nullptr);
}

TEST_F(PoolTest, ShippedAtlasHasTheGradeFrames) {
    // Adds the build's generated folder as a root, so this test reads the real atlas and not one
    // written by the test.
    Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
    // Walks the enum, so a new grade without a sprite of exactly its name fails here.
    for (GradeType grade : EnumValues<GradeType>()) {
        auto sprite = Res().Load<Engine::Sprite>(EnumName(grade));
        ASSERT_NE(sprite, nullptr) << EnumName(grade);
        EXPECT_EQ(sprite->Name, EnumName(grade));
    }
}

} // namespace
