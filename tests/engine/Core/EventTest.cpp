#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Event;

TEST(Event, CallsInSubscriptionOrderAndUnsubscribesByToken) {
    Event<int> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    EXPECT_NE(a, b);
    EXPECT_EQ(e.Count(), 3u);
    e.Invoke(1);
    EXPECT_TRUE(e.Unsubscribe(b));
    EXPECT_FALSE(e.Unsubscribe(b)) << "a token works once";
    EXPECT_FALSE(e.Unsubscribe(0));
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    e.Clear();
    EXPECT_TRUE(e.Empty());
    e.Invoke(3);
    EXPECT_EQ(calls.size(), 5u);
}

TEST(Event, ChangesDuringAnInvocation) {
    // What a handler does to the list while the event runs, and who is called in that
    // invocation and in the next one.
    struct Case {
        const char* Name;
        std::function<void(Event<>&, std::vector<Event<>::Token>&, std::vector<std::string>&)> FirstHandlerDoes;
        std::vector<std::string> FirstInvocation;
        std::vector<std::string> SecondInvocation;
    };
    const std::vector<Case> cases = {
        {"subscribe: next invocation only",
         [](Event<>& e, auto&, auto& calls) { e.Subscribe([&calls] { calls.push_back("new"); }); },
         {"first", "second", "third"},
         {"first", "second", "third", "new"}},
        {"unsubscribe a later one: skipped at once",
         [](Event<>& e, auto& tokens, auto&) { e.Unsubscribe(tokens[2]); },
         {"first", "second"},
         {"first", "second"}},
        {"unsubscribe itself: this call finishes, none after",
         [](Event<>& e, auto& tokens, auto&) { e.Unsubscribe(tokens[0]); },
         {"first", "second", "third"},
         {"second", "third"}},
        {"clear: the rest are skipped", [](Event<>& e, auto&, auto&) { e.Clear(); }, {"first"}, {}},
    };
    for (const auto& c : cases) {
        Event<> e;
        std::vector<Event<>::Token> tokens;
        std::vector<std::string> calls;
        bool done = false;
        tokens.push_back(e.Subscribe([&] {
            calls.push_back("first");
            if (!done) {
                done = true;
                c.FirstHandlerDoes(e, tokens, calls);
            }
        }));
        tokens.push_back(e.Subscribe([&] { calls.push_back("second"); }));
        tokens.push_back(e.Subscribe([&] { calls.push_back("third"); }));
        e.Invoke();
        EXPECT_EQ(calls, c.FirstInvocation) << c.Name;
        calls.clear();
        e.Invoke();
        EXPECT_EQ(calls, c.SecondInvocation) << c.Name;
    }
}

TEST(Event, NestedInvocationAndCopies) {
    Event<int> e;
    std::vector<int> seen;
    e.Subscribe([&](int v) {
        seen.push_back(v);
        if (v > 0) e.Invoke(v - 1);
    });
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));

    Event<int> copy = e;
    EXPECT_EQ(copy.Count(), 1u);
    copy.Clear();
    EXPECT_EQ(e.Count(), 1u) << "clearing a copy leaves the original alone";
    seen.clear();
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST(Event, AnEventDestroyedByItsHandlerCallsNoOneAfter) {
    struct Holder {
        Event<> Changed;
    };
    auto holder = std::make_unique<Holder>();
    int later = 0;
    holder->Changed.Subscribe([&] { holder.reset(); });
    holder->Changed.Subscribe([&] { ++later; });
    Event<>& e = holder->Changed;
    e.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(holder, nullptr);
}
