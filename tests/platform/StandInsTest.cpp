#include "BackendHarness.h"

#include "platform/Ads/RewardedAd.h"
#include "platform/AppServices/AppServicesCheck.h"
#include "platform/Config/PlatformConfig.h"
#include "platform/GameServices/GameServicesClient.h"
#include "platform/Overlays/AutoPresenter.h"
#include "platform/Store/InAppStore.h"

#include <fstream>

using Platform::OverlayAnswer;
using Platform::OverlayKind;

namespace {

class StandInsTest : public ::testing::Test {
protected:
    void SetUp() override { dir = BackendHarness::FreshDir("standins"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Each pump counts as one frame. Callbacks run inside Pump, so locals they capture by
    // reference must still be alive here.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Pump();
    }
    std::filesystem::path dir;
    // With these options a posted result arrives on the second pump after it was posted, so
    // Frames(2) is the shortest wait for a single answer.
    Platform::MainLoop loop{Platform::MainLoop::Options{true, 2}};
    Platform::AutoPresenter presenter{loop};
};

} // namespace

TEST_F(StandInsTest, TheMainLoopDeliversAFixedNumberOfFramesLaterOrWhenReadyInOrder) {
    std::vector<int> got;
    // Result 1 is posted before the first pump and is due on the second. Result 2 is posted after
    // the first pump and is due on the third, so the two arrive one frame apart.
    loop.Post([&] { got.push_back(1); });
    loop.Pump();
    loop.Post([&] { got.push_back(2); });
    EXPECT_TRUE(got.empty());
    loop.Pump();
    EXPECT_EQ(got, std::vector<int>{1});
    loop.Pump();
    EXPECT_EQ(got, (std::vector<int>{1, 2}));

    // A window's loop: a result waits for its work, and holds back the ones behind it.
    Platform::MainLoop window(Platform::MainLoop::Options{false, 1});
    // The promise stands for work still running elsewhere; the loop holds its future and can
    // deliver only once the value is set.
    std::promise<Platform::MainLoop::Delivery> work;
    window.Post(work.get_future());
    window.Post([&] { got.push_back(4); });
    window.Pump();
    window.Pump();
    // Still the two results from before: 4 is ready, but it was posted after the unfinished work
    // and may not overtake it.
    EXPECT_EQ(got.size(), 2u);
    work.set_value([&] { got.push_back(3); });
    window.Pump();
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(StandInsTest, AFailingDeliveryIsReportedAndTheOnesBehindItStillComeInOrder) {
    std::vector<int> got;
    std::vector<std::string> errors;
    loop.Post([&] { got.push_back(1); });
    loop.Post([] { throw std::runtime_error("bad answer"); });
    loop.Post([&] { got.push_back(3); });
    // Without a reporter the failure leaves the pump.
    Frames(1);
    // All three deliveries are due on this second pump. 1 runs, the next one throws out of Pump,
    // and 3 stays queued for the following pump instead of being lost.
    EXPECT_THROW(loop.Pump(), std::runtime_error);
    EXPECT_EQ(got, std::vector<int>{1});
    loop.Pump();
    EXPECT_EQ(got, (std::vector<int>{1, 3}));

    // With a reporter set, the pump hands over the exception's text and carries on, so 4 arrives
    // within the same two frames as the failure.
    loop.OnDeliveryError([&](const std::string& what) { errors.push_back(what); });
    loop.Post([] { throw std::runtime_error("bad answer"); });
    loop.Post([&] { got.push_back(4); });
    Frames(2);
    EXPECT_EQ(errors, std::vector<std::string>{"bad answer"});
    EXPECT_EQ(got, (std::vector<int>{1, 3, 4}));
}

TEST_F(StandInsTest, SignInIsAutomaticWithADeviceAccountAndInteractiveThroughTheOverlay) {
    auto clock = std::make_shared<Platform::BackendClock>();
    Platform::GameServicesClient::Options o;
    o.DataDir = dir.string();
    // Without this the first Authenticate could not show the case of a device with no account.
    o.CreateAccountAutomatically = false;
    Platform::GameServicesClient client(loop, clock, presenter, o);
    client.Activate();
    // Optional, so that an answer of false can be told from no answer at all.
    std::optional<bool> automatic;
    client.Authenticate([&](bool ok) { automatic = ok; });
    Frames(2);
    EXPECT_EQ(automatic, false) << "no device account yet";

    presenter.SetAnswer(OverlayKind::SignIn, OverlayAnswer::Declined);
    std::optional<Platform::SignInStatus> manual;
    client.ManuallyAuthenticate([&](Platform::SignInStatus s) { manual = s; });
    Frames(2);
    EXPECT_EQ(manual, Platform::SignInStatus::Canceled);
    presenter.SetAnswer(OverlayKind::SignIn, OverlayAnswer::Accepted);
    client.ManuallyAuthenticate([&](Platform::SignInStatus s) { manual = s; });
    Frames(2);
    EXPECT_EQ(manual, Platform::SignInStatus::Success);
    // The accepted overlay has left an account file behind, which the second client below finds in
    // the same directory.
    EXPECT_TRUE(std::filesystem::exists(client.AccountPath()));

    // The next start signs in by itself with the same account; its codes sign in to the backend once.
    Platform::GameServicesClient again(loop, clock, presenter, o);
    again.Activate();
    again.Authenticate([&](bool ok) { automatic = ok; });
    Frames(2);
    EXPECT_EQ(automatic, true);
    EXPECT_EQ(again.AccountId(), client.AccountId());
    std::string code;
    again.RequestServerSideAccess(false, [&](const std::string& c) { code = c; });
    Frames(2);
    // The backend is opened on the client's directory, where it accepts the code the client
    // issued. The second login with the same code must fail: a code is good for one sign-in.
    BackendHarness h(dir);
    EXPECT_TRUE(std::holds_alternative<Platform::LoginResult>(h.Login(code)));
    EXPECT_TRUE(std::holds_alternative<std::string>(h.Login(code)));
}

// With a backend server the stand-in asks it for a device account once, keeps it (the owner's
// alone) and hands it over as its code; it never makes a signing key of its own.
TEST_F(StandInsTest, WithAServerTheDeviceAccountIsAskedForOnceAndKept) {
    auto clock = std::make_shared<Platform::BackendClock>();
    Platform::GameServicesClient::Options o;
    o.DataDir = dir.string();
    int asked = 0;
    bool serverAnswers = false;
    const Platform::DeviceCredential issued{std::string(32, 'c'), std::string(64, 'd')};
    o.RegisterDevice = [&](auto made, auto failed) {
        ++asked;
        loop.Post([=] { serverAnswers ? made(issued) : failed("the server does not answer"); });
    };
    Platform::GameServicesClient client(loop, clock, presenter, o);
    client.Activate();
    client.Authenticate([](bool) {});
    Frames(2);
    auto code = [&] {
        std::optional<std::string> got;
        client.RequestServerSideAccess(false, [&](const std::string& c) { got = c; });
        Frames(4);
        return got.value_or("no answer");
    };
    const auto devicePath = std::filesystem::path(client.DevicePath());

    EXPECT_EQ(code(), "") << "no server, no account";
    EXPECT_FALSE(std::filesystem::exists(devicePath));
    serverAnswers = true;
    EXPECT_EQ(code(), issued.ToCode());
    EXPECT_EQ(code(), issued.ToCode());
    EXPECT_EQ(asked, 2) << "the kept account is used again, not asked for again";
    auto mode = std::filesystem::status(devicePath).permissions() & std::filesystem::perms::all;
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dir / "signin.key"));

    // A kept file that does not read fails the sign-in and stays as it is: the account may be the
    // only way back to the player.
    for (const char* broken : {"{", "null", R"({"deviceId":"cc","deviceSecret":"dd"})"}) {
        std::ofstream(devicePath, std::ios::trunc) << broken;
        EXPECT_EQ(code(), "") << broken;
        std::ifstream in(devicePath);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
    }
    EXPECT_EQ(asked, 2);
}

TEST_F(StandInsTest, ARewardedAdEarnsItsRewardOnlyWhenWatchedToTheEnd) {
    Platform::RewardedAd ad(loop, presenter, {"unit", true, 1.0f});
    int loaded = 0, rewards = 0, closed = 0;
    ad.OnLoaded = [&] { ++loaded; };
    ad.OnUserEarnedReward = [&] { ++rewards; };
    ad.OnClosed = [&] { ++closed; };
    EXPECT_FALSE(ad.Show()) << "nothing loaded yet";
    ad.Load();
    Frames(2);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_TRUE(ad.Show());
    EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
    // The test brackets the countdown without fixing its last frame: after 30 frames there is no
    // reward yet, and after 70 in all it has been paid once.
    Frames(30);
    EXPECT_EQ(rewards, 0) << "the countdown has not run out";
    Frames(40);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 1);

    // Declining stands for closing the ad early: OnClosed still runs, taking its count to 2, while
    // the reward count stays at 1.
    presenter.SetAnswer(OverlayKind::RewardedAd, OverlayAnswer::Declined);
    ad.Load();
    Frames(2);
    ad.Show();
    Frames(4);
    EXPECT_EQ(rewards, 1) << "closed early";
    EXPECT_EQ(closed, 2);

    std::string reason;
    // Set only now, as the earlier loads are expected to succeed. With fill off, Load reports a
    // reason and leaves nothing to show.
    ad.OnFailedToLoad = [&](const std::string& r) { reason = r; };
    ad.SetFill(false);
    ad.Load();
    Frames(2);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(reason, "no fill");
}

TEST_F(StandInsTest, AStorePurchaseIsRecordedAndFinishedOnceEvenAcrossARestart) {
    std::vector<Platform::StoreProduct> catalogue = {
        {"1", {{"English", "Handful"}}, {{"English", "$0.99"}, {"Korean", "₩1,300"}}}};
    std::vector<std::string> completed, cancelled;
    {
        Platform::InAppStore store(loop, presenter, catalogue, dir.string());
        EXPECT_EQ(store.PriceText("1", "Korean"), "₩1,300");
        // The catalogue has no Thai price for this product, so the English one is returned. An
        // unknown product has no price at all.
        EXPECT_EQ(store.PriceText("1", "Thai"), "$0.99");
        EXPECT_FALSE(store.PriceText("9", "English"));
        presenter.SetAnswer(OverlayKind::Purchase, OverlayAnswer::Declined);
        store.Purchase(
            "1", "English", [&](const auto& p) { completed.push_back(p.TransactionId); },
            [&](const std::string& r) { cancelled.push_back(r); });
        // A product missing from the catalogue ends in the cancel callback, like a declined
        // purchase, so two cancellations are expected below. The completion callback can be empty
        // because it must not be reached.
        store.Purchase("9", "English", {}, [&](const std::string& r) { cancelled.push_back(r); });
        Frames(3);
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(cancelled.size(), 2u);
        presenter.SetAnswer(OverlayKind::Purchase, OverlayAnswer::Accepted);
        store.Purchase("1", "English", [&](const auto& p) { completed.push_back(p.TransactionId); }, {});
        Frames(3);
        // An ASSERT, since completed[0] is read further down and would be out of bounds if the
        // purchase had not completed.
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(store.Unfinished().size(), 1u);
    }
    // Paid but never granted (the game died first): reported again at the next start, finished once.
    Platform::InAppStore store(loop, presenter, catalogue, dir.string());
    ASSERT_EQ(store.Unfinished().size(), 1u);
    EXPECT_EQ(store.Unfinished()[0].TransactionId, completed[0]);
    EXPECT_TRUE(store.Finish(completed[0]));
    // Finish returns true only for a purchase that is still open, so a caller can grant the goods
    // on true without granting them twice.
    EXPECT_FALSE(store.Finish(completed[0]));
    EXPECT_FALSE(store.Finish("unknown"));
    // A third store on the same directory shows that finishing was written to disk and not just
    // remembered by the object that did it.
    Platform::InAppStore later(loop, presenter, catalogue, dir.string());
    EXPECT_TRUE(later.Unfinished().empty());
    EXPECT_FALSE(later.Finish(completed[0]));
}

TEST_F(StandInsTest, TheAppServicesCheckReportsItsConfiguredStatus) {
    Platform::AppServicesCheck ok(loop, "Available"), broken(loop, "UnavailableMissing");
    std::string a, b;
    ok.CheckAndFixDependencies([&](const std::string& s) { a = s; });
    broken.CheckAndFixDependencies([&](const std::string& s) { b = s; });
    // The answer is still queued in the loop at this point. Afterwards the instance depends on the
    // status: "Available" allows it, "UnavailableMissing" does not.
    EXPECT_FALSE(ok.CreateDefaultInstance()) << "not before the check answered";
    Frames(2);
    EXPECT_EQ(a, "Available");
    EXPECT_EQ(b, "UnavailableMissing");
    EXPECT_TRUE(ok.CreateDefaultInstance());
    EXPECT_FALSE(broken.CreateDefaultInstance());
}

TEST(PlatformConfig, TheShippedFileReadsAndBadSettingsAreNamed) {
    auto shipped = Platform::PlatformConfig::Load(std::string(IDLE_RPG_SOURCE_DIR) + "/assets/Config/platform.json");
    EXPECT_FALSE(shipped.Backend.TitleId.empty());
    EXPECT_FALSE(shipped.Ads.RewardedUnitId.empty());
    EXPECT_EQ(shipped.Store.size(), 8u);
    for (const auto& p : shipped.Store) EXPECT_EQ(p.Prices.size(), 6u) << p.Id;

    struct Case {
        const char* text;
        const char* names;
    };
    // Each row pairs a settings text with words the error must contain. Where title and price are
    // both empty, the title is the one to be named; the last row lists product "1" twice.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"ads":{"rewardedUnitId":"u"}})", "backend.titleId"},
        {R"({"backend":{"titleId":""},"ads":{"rewardedUnitId":"u"}})", "backend.titleId"},
        {R"({"backend":{"titleId":"t"}})", "ads.rewardedUnitId"},
        {R"({"backend":{"titleId":"t"},"ads":{"rewardedUnitId":"u","fill":"yes"}})", "ads.fill"},
        {R"({"backend":{"titleId":"t"},"ads":{"rewardedUnitId":"u","countdownSeconds":-1}})", "ads.countdownSeconds"},
        {R"({"backend":{"titleId":"t"},"ads":{"rewardedUnitId":"u"},"headless":{"purchase":"maybe"}})",
         "headless.purchase"},
        {R"({"backend":{"titleId":"t"},"ads":{"rewardedUnitId":"u"},"store":[{"productId":"1","title":{},"price":{}}]})",
         "store[0].title"},
        {R"({"backend":{"titleId":"t"},"ads":{"rewardedUnitId":"u"},"store":[{"productId":"1","title":{"English":"a"},"price":{"English":"b"}},{"productId":"1","title":{"English":"a"},"price":{"English":"b"}}]})",
         "repeats"},
    };
    for (const auto& c : cases) {
        try {
            Platform::PlatformConfig::Parse(c.text, "platform.json");
            // Reached only if Parse did not throw. An exception other than ConfigError is not
            // caught here and would end the test at that row.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Platform::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("platform.json"), std::string::npos);
        }
    }
}
