// The mailbox through the whole game on the embedded backend: the listing after the load, claims
// granted once whatever comes back twice, and a claim whose save never landed granted at the next
// start from the save that lacks it.
#include "game/Services/BackendFixture.h"

#include "Controller/MailController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Services/BackendMail.h"

#include "platform/Backend/Backend.h"
#include "platform/Backend/LocalBackend.h"
#include "platform/Backend/MailLedger.h"

#include <nlohmann/json.hpp>

class BackendMailTest : public BackendTest {
protected:
    // A started session whose save has loaded and whose mailbox has been listed.
    void Start() {
        StartSession();
        ASSERT_TRUE(Store().LoadCompleted());
        Pumped(10);
    }
    int64_t Dia() const { return DbUserCurrency::Get(0).Dia.Value(); }
    int64_t WelcomeId() const {
        const auto& box = MailController::I().Mailbox();
        return box.empty() ? 0 : box.back().Id; // the oldest
    }
    BackendMail::ClaimResult Claimed(const std::vector<int64_t>& ids) {
        BackendMail::ClaimResult result;
        result.Error = "no answer";
        BackendMail::Claim(ids, [&](const BackendMail::ClaimResult& r) { result = r; });
        Pumped(10);
        return result;
    }
    Platform::MailLedger StoredLedger() {
        auto stored = StoredTexts();
        auto it = stored.find(std::string("object ") + Platform::MailLedger::Key);
        return Platform::MailLedger::FromText(it == stored.end() ? std::nullopt : std::optional(it->second));
    }
    // The operator's side: a mail to everyone, straight into the embedded backend.
    void SendToAll(const std::string& title, std::vector<Platform::MailAttachment> attachments) {
        auto* local = dynamic_cast<Platform::LocalBackend*>(&GameServices::Backend());
        ASSERT_NE(local, nullptr);
        Platform::MailDraft draft;
        draft.Title = title;
        draft.Attachments = std::move(attachments);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(local->Clock().Now().time_since_epoch());
        draft.StartsMs = now.count();
        draft.ExpiresMs = now.count() + 3600 * 1000;
        std::string error = "no answer";
        local->SendMail(
            draft, [&](int64_t) { error.clear(); }, [&](const Platform::BackendError& e) { error = e.Message; });
        Pumped(5);
        ASSERT_EQ(error, "");
    }
};

TEST_F(BackendMailTest, TheWelcomeMailIsListedAfterTheLoadAndGrantedOnceWhateverIsClaimedAgain) {
    Start();
    ASSERT_EQ(MailController::I().Mailbox().size(), 1u);
    EXPECT_TRUE(DbUserBadge::Get(0).Mail.Value()) << "unread mail lights the badge";
    const int64_t before = Dia(), welcome = WelcomeId();

    BackendMail::ClaimResult first = Claimed({welcome});
    ASSERT_TRUE(first.Ok) << first.Error;
    ASSERT_EQ(first.Granted.size(), 1u);
    EXPECT_EQ(Dia(), before + 300);
    // The same claim answered again (a retry, another device's claim) grants nothing more.
    BackendMail::ClaimResult again = Claimed({welcome});
    EXPECT_TRUE(again.Ok);
    EXPECT_TRUE(again.Granted.empty());
    EXPECT_EQ(Dia(), before + 300);
    EXPECT_FALSE(DbUserBadge::Get(0).Mail.Value()) << "a claimed mail is read";
    // The grant's save holds the mail's id with the dia it added.
    EXPECT_TRUE(StoredLedger().Granted(welcome));
    EXPECT_EQ(nlohmann::json::parse(StoredTexts().at("object Info"))["currency"]["dia"], before + 300);

    EndSession();
    Start();
    EXPECT_EQ(Dia(), before + 300) << "the next start grants nothing again";
}

TEST_F(BackendMailTest, AClaimWhoseSaveNeverLandedIsGrantedAtTheNextStart) {
    Start();
    const int64_t welcome = WelcomeId();
    const int64_t before = Dia();
    // Claimed at the backend, and the game gone before it heard: nothing reached the save.
    std::string error = "no answer";
    GameServices::Backend().ClaimMail(
        {welcome}, [&](const Platform::MailList&) { error.clear(); },
        [&](const Platform::BackendError& e) { error = e.Message; });
    Pumped(5);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Dia(), before);
    EndSession();

    Start();
    EXPECT_EQ(Dia(), before + 300) << "the listing at the start grants what the save lacks";
    EXPECT_TRUE(StoredLedger().Granted(welcome)) << "and saves it at once";
    EndSession();
    Start();
    EXPECT_EQ(Dia(), before + 300);
}

TEST_F(BackendMailTest, ClaimAllTakesEveryClaimableMailAndItemsBecomeOwned) {
    Start();
    SendToAll("Festival", {{"Weapon", 4, 2}, {"Gold", 0, 70}});
    SendToAll("Notice", {});
    BackendMail::Fetch();
    Pumped(10);
    ASSERT_EQ(MailController::I().Mailbox().size(), 3u);
    const int32_t copies = DbUserWeapon::Get(4).Count.Value();
    const int64_t gold = DbUserCurrency::Get(0).Gold.Value();
    std::vector<int64_t> claimable = MailController::I().ClaimableIds();
    EXPECT_EQ(claimable.size(), 2u) << "a mail with nothing attached has nothing to claim";
    BackendMail::ClaimResult all = Claimed(claimable);
    ASSERT_TRUE(all.Ok) << all.Error;
    EXPECT_EQ(all.Granted.size(), 2u);
    EXPECT_EQ(DbUserWeapon::Get(4).Count.Value(), copies + 2);
    EXPECT_TRUE(DbUserWeapon::Get(4).Have.Value());
    EXPECT_GE(DbUserCurrency::Get(0).Gold.Value(), gold + 70 + 5000);
    EXPECT_TRUE(MailController::I().ClaimableIds().empty());
    EXPECT_TRUE(DbUserBadge::Get(0).Mail.Value()) << "the notice is still unread";
    BackendMail::MarkRead({MailController::I().Mailbox().front().Id});
    Pumped(5);
    EXPECT_FALSE(DbUserBadge::Get(0).Mail.Value());
}
