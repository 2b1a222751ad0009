/*
 * Exercises the event's handler list: order of calls, tokens, and what happens when the list
 * changes while it is being invoked. Handlers append to local vectors, which are compared with the
 * expected sequence. Changes made during an invocation go through one helper templated on the
 * event type, so the same table of cases runs under both removal policies. The remaining tests
 * cover nested invocation, copying, and an event destroyed from inside its own handler.
 */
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
    // Token 0 matches no handler here, so nothing is removed and the answer is false.
    EXPECT_FALSE(e.Unsubscribe(0));
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    e.Clear();
    EXPECT_TRUE(e.Empty());
    // With no handlers left the call does nothing, and the five earlier entries stay as they are.
    e.Invoke(3);
    EXPECT_EQ(calls.size(), 5u);
}

namespace {

enum class Change { Subscribe, UnsubscribeLater, UnsubscribeItself, Clear };

// Three handlers; the first one changes the list during the first invocation. Returns who was
// called in that invocation and in the next one.
template <typename E>
std::pair<std::vector<std::string>, std::vector<std::string>> Invocations(Change change) {
    E e;
    // Filled completely before the first Invoke, so the first handler can already use tokens[2],
    // the token of a handler subscribed after it.
    std::vector<typename E::Token> tokens;
    std::vector<std::string> calls;
    bool done = false;
    tokens.push_back(e.Subscribe([&] {
        // Recorded before the change, so the first handler shows up even when it removes itself.
        calls.push_back("first");
        // The change is made once, so the second invocation shows its lasting effect and nothing
        // new.
        if (done) return;
        done = true;
        switch (change) {
        case Change::Subscribe: e.Subscribe([&calls] { calls.push_back("new"); }); break;
        case Change::UnsubscribeLater: e.Unsubscribe(tokens[2]); break;
        case Change::UnsubscribeItself: e.Unsubscribe(tokens[0]); break;
        case Change::Clear: e.Clear(); break;
        }
    }));
    tokens.push_back(e.Subscribe([&] { calls.push_back("second"); }));
    tokens.push_back(e.Subscribe([&] { calls.push_back("third"); }));
    e.Invoke();
    // Copied before the clear, which keeps the two invocations apart.
    auto first = calls;
    calls.clear();
    e.Invoke();
    return {first, calls};
}

} // namespace

TEST(Event, ChangesDuringAnInvocation) {
    // What a handler does to the list while the event runs, and who is called in that
    // invocation under each policy, and in the next one (the same under both).
    using Calls = std::vector<std::string>;
    struct Case {
        const char* Name;
        Change Does;
        // For the default policy: a handler removed before its turn is left out.
        Calls SkippedFirst;
        // For StillCalled: a handler present when the invocation began is called even if it was
        // removed meanwhile.
        Calls StillCalledFirst;
        Calls Second;
    };
    // In the clear case the first handler removes all three. The default policy stops after
    // "first", StillCalled goes on to "second" and "third", and the next invocation calls no one
    // under either.
    const std::vector<Case> cases = {
        {"subscribe: next invocation only",
         Change::Subscribe,
         {"first", "second", "third"},
         {"first", "second", "third"},
         {"first", "second", "third", "new"}},
        {"unsubscribe a later one",
         Change::UnsubscribeLater,
         {"first", "second"},
         {"first", "second", "third"},
         {"first", "second"}},
        {"unsubscribe itself: this call finishes, none after",
         Change::UnsubscribeItself,
         {"first", "second", "third"},
         {"first", "second", "third"},
         {"second", "third"}},
        {"clear", Change::Clear, {"first"}, {"first", "second", "third"}, {}},
    };
    for (const auto& c : cases) {
        auto skipped = Invocations<Event<>>(c.Does);
        EXPECT_EQ(skipped.first, c.SkippedFirst) << c.Name;
        EXPECT_EQ(skipped.second, c.Second) << c.Name;
        auto still = Invocations<Engine::BasicEvent<Engine::RemovedDuringInvoke::StillCalled>>(c.Does);
        EXPECT_EQ(still.first, c.StillCalledFirst) << c.Name << " (still called)";
        EXPECT_EQ(still.second, c.Second) << c.Name << " (still called)";
    }
}

TEST(Event, NestedInvocationAndCopies) {
    Event<int> e;
    std::vector<int> seen;
    e.Subscribe([&](int v) {
        seen.push_back(v);
        // Invokes the same event from inside its handler. The value drops by one each time and 0
        // ends the nesting, so 2 gives 2, 1, 0.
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
    // Destroys the event, and this handler with it, while Invoke is still running. Invoke must not
    // touch the event's own members afterwards.
    holder->Changed.Subscribe([&] { holder.reset(); });
    holder->Changed.Subscribe([&] { ++later; });
    // Taken while holder is still set. After Invoke the reference dangles and must not be used.
    Event<>& e = holder->Changed;
    e.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(holder, nullptr);
}
