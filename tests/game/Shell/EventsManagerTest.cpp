#include "game/GameFixture.h"

#include "Data/Utils/EventsManager.h"

#include "engine/Core/GameObject.h"

#include <memory>
#include <stdexcept>

namespace {

// A record with two watched fields, and a screen that follows the usual pattern: one manager
// made at set-up, Dispose when disabled, Reconnect when enabled.
struct Record : DbUserModel<> {
    DbField<int32_t> Gold{0, 1, this};
    DbField<int32_t> Dia{0, 2, this};
};

class Screen : public Engine::Component {
public:
    int Refreshes = 0;
    std::unique_ptr<EventsManager> Events;
    std::function<void()> OnRefresh;

    void Watch(EventsManager::Config config) {
        config.Handler = [this] {
            ++Refreshes;
            if (OnRefresh) OnRefresh();
        };
        Events = std::make_unique<EventsManager>(this, std::move(config));
    }

protected:
    void OnEnable() override {
        if (Events) Events->Reconnect();
    }
    void OnDisable() override {
        if (Events) Events->Dispose();
    }
};

class EventsManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        screenObject = Engine::GameObject::Create("UI_Screen");
        screen = screenObject->AddComponent<Screen>();
    }
    Record record;
    Engine::GameObject* screenObject = nullptr;
    Screen* screen = nullptr;
};

TEST_F(EventsManagerTest, ChangesInOneFrameRefreshOnceOnTheNext) {
    screen->Watch({nullptr, {&record.Gold, &record.Dia}, {}});
    record.Gold.SetValue(10);
    record.Dia.SetValue(5);
    record.Gold.SetValue(11);
    EXPECT_EQ(screen->Refreshes, 0); // not in the frame of the change
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 1);
    Frames(3);
    EXPECT_EQ(screen->Refreshes, 1);
    // A later change refreshes again.
    record.Dia.SetValue(6);
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 2);
}

TEST_F(EventsManagerTest, AFieldAndItsRecordWatchedTogetherRefreshOnce) {
    screen->Watch({nullptr, {&record.Gold}, {&record}});
    record.Gold.SetValue(1); // raises the field's and then the record's event
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 1);
    record.Dia.SetValue(1); // only the record's
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 2);
}

TEST_F(EventsManagerTest, HiddenScreenRefreshesNothingUntilShownAgain) {
    screen->Watch({nullptr, {&record.Gold}, {}});
    screenObject->SetActive(false);
    record.Gold.SetValue(3);
    record.Gold.SetValue(4);
    Frames(3);
    EXPECT_EQ(screen->Refreshes, 0);
    EXPECT_EQ(record.Gold.ValueChanged.Count(), 0u); // disposed while hidden

    screenObject->SetActive(true); // Reconnect
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 1);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 1);
    record.Gold.SetValue(5);
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 2);
}

TEST_F(EventsManagerTest, DisabledComponentCountsAsHidden) {
    screen->Watch({nullptr, {&record.Gold}, {}});
    screen->SetEnabled(false);
    record.Gold.SetValue(3);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 0);
    screen->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 1);
}

// Hidden after the change but before the refresh ran: it runs once the screen is back, once.
TEST_F(EventsManagerTest, RefreshPendingWhenHiddenRunsOnceWhenShown) {
    screen->Watch({nullptr, {&record.Gold, &record.Dia}, {}});
    record.Gold.SetValue(1);
    screenObject->SetActive(false);
    Frames(3);
    EXPECT_EQ(screen->Refreshes, 0);
    screenObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 1);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 1);
}

TEST_F(EventsManagerTest, ReconnectNeverSubscribesTwice) {
    screen->Watch({nullptr, {&record.Gold, &record.Dia}, {&record}});
    screen->Events->Reconnect();
    screen->Events->Reconnect();
    EXPECT_EQ(screen->Events->SubscriptionCount(), 3u);
    EXPECT_EQ(record.Gold.ValueChanged.Count(), 1u);
    EXPECT_EQ(record.AnyValueChanged.Count(), 1u);
    Frames(1); // the refresh Reconnect asked for
    EXPECT_EQ(screen->Refreshes, 1);
}

TEST_F(EventsManagerTest, DisposeStopsRefreshes) {
    screen->Watch({nullptr, {&record.Gold}, {&record}});
    screen->Events->Dispose();
    EXPECT_EQ(screen->Events->SubscriptionCount(), 0u);
    EXPECT_EQ(record.Gold.ValueChanged.Count(), 0u);
    EXPECT_EQ(record.AnyValueChanged.Count(), 0u);
    record.Gold.SetValue(9);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 0);
}

TEST_F(EventsManagerTest, SetSwapsHandlerAndSourcesKeepingTheOldOnesUntilDispose) {
    DbField<int32_t> other(0);
    screen->Watch({nullptr, {&record.Gold}, {}});
    int newRefreshes = 0;
    screen->Events->Set([&newRefreshes] { ++newRefreshes; }, std::vector<DbField<>*>{&other});
    Frames(1);
    EXPECT_EQ(newRefreshes, 1); // Set reconnects, which refreshes once
    EXPECT_EQ(screen->Refreshes, 0);

    other.SetValue(1);
    Frames(1);
    EXPECT_EQ(newRefreshes, 2);
    record.Gold.SetValue(1); // the replaced source still refreshes
    Frames(1);
    EXPECT_EQ(newRefreshes, 3);

    screen->Events->Dispose();
    EXPECT_EQ(record.Gold.ValueChanged.Count(), 0u);
    EXPECT_EQ(other.ValueChanged.Count(), 0u);
}

TEST_F(EventsManagerTest, SetWithRecords) {
    Record second;
    screen->Watch({nullptr, {}, {&record}});
    int calls = 0;
    screen->Events->Set([&calls] { ++calls; }, std::vector<DbUserModel<>*>{&second});
    Frames(1);
    second.Dia.SetValue(3);
    Frames(1);
    EXPECT_EQ(calls, 2);
    screen->Events->Dispose(); // before `second` goes
}

TEST_F(EventsManagerTest, WhatTheRefreshWritesItselfIsAbsorbed) {
    // A refresh that writes a watched field (every assignment notifies, equal or not) must not
    // schedule itself again, or the screen would refresh every frame for ever.
    screen->Watch({nullptr, {&record.Gold}, {}});
    screen->OnRefresh = [this] { record.Gold.SetValue(record.Gold.Value()); };
    record.Gold.SetValue(1);
    Frames(5);
    EXPECT_EQ(screen->Refreshes, 1);
    // A change from outside after the refresh still refreshes once more.
    record.Gold.SetValue(2);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 2);
}

TEST_F(EventsManagerTest, AFailedRefreshDoesNotSilenceTheScreen) {
    screen->Watch({nullptr, {&record.Gold}, {}});
    screen->OnRefresh = [this] {
        if (screen->Refreshes == 1) throw std::runtime_error("a text is missing");
    };
    record.Gold.SetValue(1);
    Frames(1);
    EXPECT_EQ(screen->Refreshes, 1);
    record.Gold.SetValue(2);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 2);
}

TEST_F(EventsManagerTest, ManagerGoneBeforeItsRefreshRuns) {
    screen->Watch({nullptr, {&record.Gold}, {}});
    record.Gold.SetValue(1);
    screen->Events.reset();
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 0);
    // Never disposed: the subscription it left behind must do nothing (and not crash).
    record.Gold.SetValue(2);
    Frames(2);
    EXPECT_EQ(screen->Refreshes, 0);
}

TEST_F(EventsManagerTest, OwnerDestroyedRefreshesNothing) {
    int calls = 0;
    auto events =
        std::make_unique<EventsManager>(screen, EventsManager::Config{[&calls] { ++calls; }, {&record.Gold}, {}});
    Engine::GameObject::Destroy(screenObject);
    Frames(1);
    record.Gold.SetValue(1);
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(events->Updating());
}

} // namespace
