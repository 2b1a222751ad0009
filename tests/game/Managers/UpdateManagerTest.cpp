/*
 * Registers small units with the update manager, runs frames and compares the order in which the
 * units logged their names. Most cases change the registration from inside a unit's own update,
 * while the manager is still going through its entries. The log is shared by all units of a test,
 * so it shows both who ran and in which order.
 */
#include "game/GameFixture.h"

#include "Managers/Base/UpdateManager.h"

#include "engine/Core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The name is logged before the action runs, so a unit that removes itself still appears in that
// frame.
struct Unit : IUpdateable {
    Unit(std::string name, std::vector<std::string>* log) : Name(std::move(name)), Log(log) {}
    void OnUpdate() override {
        Log->push_back(Name);
        if (Action) Action();
    }
    std::string Name;
    std::vector<std::string>* Log;
    std::function<void()> Action;
};

class UpdateManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The component is put on a plain object, so these tests run without the other services.
        updates = Engine::GameObject::Create("@Managers")->AddComponent<UpdateManager>();
    }
    std::vector<std::string> log;
    UpdateManager* updates = nullptr;
};

} // namespace

TEST_F(UpdateManagerTest, AddingTwiceKeepsOneEntryCalledOncePerFrame) {
    Unit a("a", &log);
    updates->Add(&a);
    updates->Add(&a);
    EXPECT_EQ(updates->Count(), 1);
    Frames(2);
    // Two frames give two calls; a double entry would have given four.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(UpdateManagerTest, EntryAddedDuringThePassRunsFromTheNextFrame) {
    Unit a("a", &log), b("b", &log);
    // The action runs in the second frame too and adds b again, which leaves b with a single call
    // there.
    a.Action = [&] { updates->Add(&b); };
    updates->Add(&a);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(UpdateManagerTest, RemovalsDuringThePassNeverSkipOthersOrRunPastTheEnd) {
    struct Case {
        const char* name;
        // Which unit b removes while it runs: 'a' (already called), 'b' (itself), 'c' (not yet called).
        char removes;
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    // Removing a or b must not make the pass skip c when the entries close up, so both first
    // frames are complete. Removing c takes effect at once: it is missing from the very frame in
    // which b removes it.
    const Case cases[] = {
        {"earlier", 'a', {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {"itself", 'b', {"a", "b", "c", "d"}, {"a", "c", "d"}},
        {"later", 'c', {"a", "b", "d"}, {"a", "b", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Unit a("a", &log), b("b", &log), cc("c", &log), d("d", &log);
        // The letter gives the index: 'a' is 0, 'c' is 2. The unit d is never removed by b, so it
        // has no place here.
        Unit* byName[] = {&a, &b, &cc};
        b.Action = [&, victim = byName[c.removes - 'a']] {
            updates->Remove(victim);
            b.Action = nullptr; // once
        };
        for (Unit* u : {&a, &b, &cc, &d}) updates->Add(u);
        Frames(1);
        EXPECT_EQ(log, c.firstFrame);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.secondFrame);
        // The units end with this round, so none may stay registered. One of them was already
        // removed by b, and removing it again changes nothing.
        for (Unit* u : {&a, &b, &cc, &d}) updates->Remove(u);
        EXPECT_EQ(updates->Count(), 0);
    }
}

TEST_F(UpdateManagerTest, RemovingEveryoneFromInsideThePassIsSafe) {
    std::vector<Unit> units;
    units.reserve(5);
    for (int i = 0; i < 5; ++i) units.emplace_back(std::to_string(i), &log);
    units[0].Action = [&] {
        for (auto& u : units) updates->Remove(&u);
    };
    // Addresses are taken only once all five units are in the vector, since growing it could move
    // them.
    for (auto& u : units) updates->Add(&u);
    Frames(2);
    // Unit 0 removes itself and the four that have not run yet, so its own call is the only one in
    // both frames.
    EXPECT_EQ(log, std::vector<std::string>{"0"});
    EXPECT_EQ(updates->Count(), 0);
}
