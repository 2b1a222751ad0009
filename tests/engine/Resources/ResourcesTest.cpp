/*
 * Checks how Resources turns a name into a file: cleaning the path, searching roots and extensions
 * in order, reporting misses and caching what was loaded. Resources is shared by the whole
 * process, so each test that loads files first creates a TempStore, which resets it and puts a
 * fresh folder in front. Roots must be added after that, or the reset would drop them.
 */
#include "engine/Resources/TempStore.h"

#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <gtest/gtest.h>

using Engine::Resources;
using Engine::TextAsset;

namespace {

TEST(ResourcesNormalize, CleansAndRejectsUnsafePaths) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Empty and "." segments are dropped and backslashes become slashes. A ".." segment or a drive
    // letter rejects the whole path rather than being cut out of it.
    const Case cases[] = {
        {"Prefabs/UI/EventSystem", "Prefabs/UI/EventSystem"},
        {"Prefabs//Monster", "Prefabs/Monster"}, // "Prefabs/" + "/" + name
        {"/Sounds/SFX_Attack", "Sounds/SFX_Attack"},
        {"./Fonts/./Font_Thai", "Fonts/Font_Thai"},
        {"Fonts\\Font_Thai", "Fonts/Font_Thai"},
        {"../secret", ""},
        {"Prefabs/../../etc/passwd", ""},
        {"C:/Windows", ""},
        {"", ""},
        {"///", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::Normalize(c.in), c.out) << c.in;
}

TEST(ResourcesLookup, OverrideRootsComeFirstThenAddedRootsInOrder) {
    TempStore overrideRoot;
    // Both folders lie inside the override root and are removed with it. Their files do not count
    // as overrides, since a name would need the "generated/" or "assets/" prefix to reach them
    // that way.
    auto generated = overrideRoot.Dir() / "generated";
    auto assets = overrideRoot.Dir() / "assets";
    // TempStore's own dir is the override root; the other two play the game's roots.
    Resources::AddRoot(generated);
    Resources::AddRoot(assets);

    TempStore::WriteIn(assets, "Texts/OnlyAssets.txt", "assets");
    TempStore::WriteIn(assets, "Texts/Both.txt", "assets");
    // "Both" exists in the two added roots, and the one added first wins.
    TempStore::WriteIn(generated, "Texts/Both.txt", "generated");
    TempStore::WriteIn(generated, "Texts/Shadowed.txt", "generated");
    overrideRoot.Write("Texts/Shadowed.txt", "override");

    EXPECT_EQ(Resources::Load<TextAsset>("Texts/OnlyAssets")->Text(), "assets");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Both")->Text(), "generated");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Shadowed")->Text(), "override");

    auto roots = Resources::Roots();
    // The override root takes index 0, ahead of the two added ones.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[1], generated);
    EXPECT_EQ(roots[2], assets);
}

TEST(ResourcesLookup, TextTriesItsExtensionsInOrder) {
    TempStore store;
    // "A" exists with both extensions, so the result shows that .txt is tried before .json. The
    // weapon file has no extension and is found under its bare name.
    store.Write("A.txt", "txt");
    store.Write("A.json", "json");
    store.Write("B.json", "{}");
    store.Write("Excels/Generated/Weapon", "raw bytes\x01\x02");
    EXPECT_EQ(Resources::Load<TextAsset>("A")->Text(), "txt");
    EXPECT_EQ(Resources::Load<TextAsset>("B")->Text(), "{}");
    EXPECT_EQ(Resources::Load<TextAsset>("Excels/Generated/Weapon")->Bytes(), "raw bytes\x01\x02");
}

TEST(ResourcesLookup, MissingIsNullAndReportedOncePerPath) {
    TempStore store;
    // The count may already hold misses from earlier tests, so only the difference is checked.
    size_t before = Resources::MissingReported();
    EXPECT_EQ(Resources::Load<TextAsset>("Nope/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Nope/Missing"), nullptr);
    EXPECT_EQ(Resources::MissingReported(), before + 1);
    EXPECT_EQ(Resources::Load<TextAsset>("Nope/Other"), nullptr);
    EXPECT_EQ(Resources::MissingReported(), before + 2);
    // A folder is not a resource.
    std::filesystem::create_directories(store.Dir() / "Folder");
    EXPECT_EQ(Resources::Load<TextAsset>("Folder"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
}

TEST(ResourcesCache, SameObjectUntilUnloadedAndNoStaleMissAfterTheFileAppears) {
    TempStore store;
    // This miss must not be remembered, or the load after the write would still return null.
    EXPECT_EQ(Resources::Load<TextAsset>("Late"), nullptr);
    store.Write("Late.txt", "here now");
    auto first = Resources::Load<TextAsset>("Late");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, Resources::Load<TextAsset>("Late"));
    EXPECT_EQ(first, Resources::Load<TextAsset>("/Late")); // same normalised path

    store.Write("Late.txt", "changed");
    // UnloadUnused drops only what nobody holds. While this pointer lived, the old text would stay
    // cached.
    first.reset();
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<TextAsset>("Late")->Text(), "changed");
}

} // namespace
