#include "engine/Graphics/OverlayList.h"
#include "engine/Graphics/NullRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Overlays that write their name when drawn.
class OverlayListTest : public ::testing::Test {
protected:
    OverlayList list;
    NullRenderer renderer{922, 2048, true};
    std::vector<std::string> drawn;

    OverlayList::Id Add(int order, std::string name) {
        return list.Add(order, [this, name](Renderer&, float) { drawn.push_back(name); });
    }
    std::vector<std::string> Pass() {
        drawn.clear();
        list.DrawAll(renderer, 1.0f);
        return drawn;
    }
};

using Names = std::vector<std::string>;

TEST_F(OverlayListTest, DrawsByOrderThenByWhenAdded) {
    Add(10, "popup");
    Add(0, "hud");
    Add(-1000, "damage1");
    Add(0, "hud2");
    Add(-1000, "damage2");
    Add(5, "middle");
    Add(20, "top");
    EXPECT_EQ(Pass(), (Names{"damage1", "damage2", "hud", "hud2", "middle", "popup", "top"}));
    EXPECT_EQ(list.Count(), 7u);
}

// Removing the first, a middle one and the last of an order: the rest keep their places, and a new
// one of that order still goes after the others of it.
TEST_F(OverlayListTest, RemovingKeepsTheOrderOfTheRest) {
    struct Case {
        const char* Removed;
        Names After;
    };
    const Case cases[] = {
        {"a", {"b", "c", "d", "x", "y"}}, {"b", {"a", "c", "d", "x", "y"}}, {"c", {"a", "b", "d", "x", "y"}},
        {"x", {"a", "b", "c", "d", "y"}}, {"y", {"a", "b", "c", "d", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Removed);
        list.Clear();
        OverlayList::Id ids[5];
        const char* names[5] = {"a", "b", "c", "x", "y"};
        const int orders[5] = {0, 0, 0, 1, 2};
        for (int i = 0; i < 5; ++i) ids[i] = Add(orders[i], names[i]);
        for (int i = 0; i < 5; ++i)
            if (std::string(names[i]) == c.Removed) list.Remove(ids[i]);
        Add(0, "d");
        EXPECT_EQ(Pass(), c.After);
        EXPECT_EQ(list.Count(), 5u);
    }
}

TEST_F(OverlayListTest, AStaleIdRemovesNothingEvenWhenItsPlaceIsReused) {
    auto first = Add(0, "first");
    list.Remove(first);
    auto second = Add(0, "second"); // takes the freed place
    EXPECT_NE(first, second);
    EXPECT_FALSE(list.Contains(first));
    list.Remove(first);
    list.Remove(0);
    list.Remove(~OverlayList::Id{0});
    EXPECT_TRUE(list.Contains(second));
    EXPECT_EQ(Pass(), (Names{"second"}));
}

// While drawing, an overlay removes itself and a later one, and adds another: the removed are not
// drawn (and removing itself is safe), the added one waits for the next pass.
TEST_F(OverlayListTest, ChangesWhileDrawingTakeEffectSafely) {
    OverlayList::Id self = 0;
    OverlayList::Id later = 0;
    std::string captured(64, 'x'); // a capture on the heap: freed too early, the sanitizer sees it
    self = list.Add(0, [&, captured](Renderer&, float) {
        list.Remove(self);
        list.Remove(later);
        drawn.push_back("self" + std::to_string(captured.size()));
        Add(0, "added");
    });
    later = Add(1, "later");
    Add(2, "kept");
    EXPECT_EQ(Pass(), (Names{"self64", "kept"}));
    EXPECT_EQ(Pass(), (Names{"added", "kept"}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(OverlayListTest, ManyComingAndGoingStayInOrder) {
    std::vector<OverlayList::Id> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back(Add(i % 3, std::to_string(i)));
    for (int i = 0; i < 1000; i += 2) list.Remove(ids[i]);
    Names expected;
    for (int order = 0; order < 3; ++order)
        for (int i = 1; i < 1000; i += 2)
            if (i % 3 == order) expected.push_back(std::to_string(i));
    EXPECT_EQ(Pass(), expected);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(Pass().empty());
}

} // namespace
