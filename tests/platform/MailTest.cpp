// The mailbox on the embedded backend: who sees which mail, expiry by the backend's clock, claims
// that are idempotent, the ledger that grants once, and the drafts refused.
#include "BackendHarness.h"

#include "platform/Backend/MailLedger.h"
#include "platform/Backend/MailJson.h"

#include <algorithm>

using Platform::Mail;
using Platform::MailDraft;
using Platform::MailList;

namespace {

class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = BackendHarness::FreshDir("mail");
        h = std::make_unique<BackendHarness>(dir);
    }
    void TearDown() override {
        h.reset();
        std::filesystem::remove_all(dir);
    }

    int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(h->clock->Now().time_since_epoch()).count();
    }
    MailDraft Draft(const std::string& to, const std::string& title, int64_t days = 7) const {
        MailDraft d;
        d.ToPlayer = to;
        d.Title = title;
        d.Text = "text of " + title;
        d.Attachments = {{"Dia", 0, 100}};
        d.StartsMs = NowMs();
        d.ExpiresMs = NowMs() + days * 24 * 3600 * 1000;
        return d;
    }
    BackendHarness::Answer<int64_t> Send(const MailDraft& d) {
        return h->Await<int64_t>([&](auto done, auto error) { h->backend->SendMail(d, done, error); });
    }
    int64_t Sent(const MailDraft& d) {
        auto r = Send(d);
        if (auto* e = std::get_if<std::string>(&r)) throw std::runtime_error("send: " + *e);
        return std::get<int64_t>(r);
    }
    MailList List() {
        auto r = h->Await<MailList>([&](auto done, auto error) { h->backend->ListMail(done, error); });
        if (auto* e = std::get_if<std::string>(&r)) throw std::runtime_error("list: " + *e);
        return std::get<MailList>(r);
    }
    BackendHarness::Answer<MailList> Claim(const std::vector<int64_t>& ids) {
        return h->Await<MailList>([&](auto done, auto error) { h->backend->ClaimMail(ids, done, error); });
    }
    static std::vector<std::string> Titles(const MailList& mails) {
        std::vector<std::string> titles;
        for (const Mail& m : mails) titles.push_back(m.Title);
        return titles;
    }
    static std::string ErrorOf(const auto& answer) {
        auto* e = std::get_if<std::string>(&answer);
        return e ? *e : std::string();
    }

    std::filesystem::path dir;
    std::unique_ptr<BackendHarness> h;
};

TEST_F(MailTest, ANewPlayerFindsItsWelcomeMailOnceAndAReturningOneNoMore) {
    Platform::LoginResult first = h->SignIn("a11ce");
    ASSERT_TRUE(first.NewlyCreated);
    MailList box = List();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Title, Platform::LocalBackend::WelcomeMail("", 0).Title);
    EXPECT_FALSE(box[0].Read);
    EXPECT_FALSE(box[0].Claimed);
    h->SignIn("a11ce");
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(MailTest, MailToOnePlayerAndToEveryoneReachesWhoItShouldNewestFirst) {
    std::string a = h->SignIn("a11ce").PlayerId;
    std::string b = h->SignIn("b0b").PlayerId;
    Sent(Draft(a, "for a"));
    h->clock->Advance(std::chrono::seconds(1));
    Sent(Draft("", "for all"));
    h->clock->Advance(std::chrono::seconds(1));
    Sent(Draft(b, "for b"));
    // c signs up after the mail to everyone was sent, and still finds it.
    h->clock->Advance(std::chrono::seconds(1));
    h->SignIn("ca401");
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"Welcome, hero!", "for all"}));
    h->SignIn("a11ce");
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"for all", "for a", "Welcome, hero!"}));
    h->SignIn("b0b");
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"for b", "for all", "Welcome, hero!"}));
}

TEST_F(MailTest, AMailToEveryoneShowsFromItsStartAndExpiredMailIsGoneByTheBackendsClock) {
    h->SignIn("a11ce");
    MailDraft later = Draft("", "from tomorrow", 3);
    later.StartsMs = NowMs() + 24 * 3600 * 1000;
    Sent(later);
    Sent(Draft("", "two days", 2));
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"two days", "Welcome, hero!"}));
    h->clock->Advance(std::chrono::hours(25));
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"from tomorrow", "two days", "Welcome, hero!"}));
    h->clock->Advance(std::chrono::hours(24));
    EXPECT_EQ(Titles(List()), (std::vector<std::string>{"from tomorrow", "Welcome, hero!"}));
    // An unclaimed mail cannot be claimed once it has expired.
    h->clock->Advance(std::chrono::days(30));
    EXPECT_TRUE(List().empty());
}

TEST_F(MailTest, ClaimsAreIdempotentAndAClaimedMailOutlivesItsExpiryForAWhile) {
    h->SignIn("a11ce");
    int64_t gift = Sent(Draft("", "gift", 1));
    auto first = Claim({gift});
    ASSERT_EQ(ErrorOf(first), "");
    auto again = Claim({gift, gift});
    ASSERT_EQ(ErrorOf(again), "");
    ASSERT_EQ(std::get<MailList>(again).size(), 1u);
    EXPECT_EQ(std::get<MailList>(again)[0].Attachments, std::get<MailList>(first)[0].Attachments);
    EXPECT_TRUE(std::get<MailList>(again)[0].Claimed);

    h->clock->Advance(std::chrono::days(2));
    MailList box = List();
    auto kept = std::find_if(box.begin(), box.end(), [&](const Mail& m) { return m.Id == gift; });
    ASSERT_NE(kept, box.end()) << "a claimed mail is listed past its expiry, for a grant the save lacks";
    EXPECT_TRUE(kept->Expired);
    EXPECT_TRUE(kept->Claimed);
    EXPECT_EQ(ErrorOf(Claim({gift})), "");
    h->clock->Advance(std::chrono::days(31));
    EXPECT_TRUE(List().empty());
}

TEST_F(MailTest, ClaimAllTakesEveryMailAndAnotherPlayersMailIsRefusedWithNothingClaimed) {
    std::string a = h->SignIn("a11ce").PlayerId;
    int64_t forA = Sent(Draft(a, "for a"));
    std::string b = h->SignIn("b0b").PlayerId;
    int64_t forB = Sent(Draft(b, "for b"));
    int64_t forAll = Sent(Draft("", "for all"));

    h->SignIn("a11ce");
    std::string refused = ErrorOf(Claim({forAll, forB}));
    EXPECT_NE(refused.find("no mail " + std::to_string(forB)), std::string::npos) << refused;
    EXPECT_NE(ErrorOf(h->AwaitDone([&](auto d, auto e) { h->backend->MarkMailRead({forB}, d, e); })), "");
    for (const Mail& m : List()) EXPECT_FALSE(m.Claimed) << m.Title << ": nothing is claimed by a refused claim";

    std::vector<int64_t> all;
    for (const Mail& m : List()) all.push_back(m.Id);
    auto claimed = Claim(all);
    ASSERT_EQ(ErrorOf(claimed), "");
    EXPECT_EQ(std::get<MailList>(claimed).size(), 3u);
    for (const Mail& m : List()) EXPECT_TRUE(m.Claimed && m.Read) << m.Title;
    EXPECT_NE(std::find(all.begin(), all.end(), forA), all.end());

    // b's box is untouched by a's claims.
    h->SignIn("b0b");
    for (const Mail& m : List()) EXPECT_FALSE(m.Claimed) << m.Title;
}

TEST_F(MailTest, ReadMarksStayAndCountAsUnreadUntilMade) {
    h->SignIn("a11ce");
    int64_t note = Sent(Draft("", "note"));
    auto unread = [&] {
        MailList box = List();
        return std::count_if(box.begin(), box.end(), [](const Mail& m) { return !m.Read; });
    };
    EXPECT_EQ(unread(), 2);
    ASSERT_EQ(ErrorOf(h->AwaitDone([&](auto d, auto e) { h->backend->MarkMailRead({note}, d, e); })), "");
    EXPECT_EQ(unread(), 1);
    h->Open();
    h->SignIn("a11ce");
    EXPECT_EQ(unread(), 1);
}

TEST_F(MailTest, DraftsOutsideTheLimitsAreRefusedNamingWhatIsWrong) {
    std::string a = h->SignIn("a11ce").PlayerId;
    struct Case {
        const char* name;
        std::function<void(MailDraft&)> change;
        const char* says;
    };
    const Case cases[] = {
        {"empty title", [](MailDraft& d) { d.Title.clear(); }, "title is empty"},
        {"long title", [](MailDraft& d) { d.Title.assign(121, 'x'); }, "title is 121 bytes, over the 120"},
        {"long text", [](MailDraft& d) { d.Text.assign(2001, 'x'); }, "text is 2001 bytes, over the 2000"},
        {"not UTF-8", [](MailDraft& d) { d.Text = "\xC3("; }, "text is not UTF-8"},
        {"control character", [](MailDraft& d) { d.Title = "a\x01"; }, "control character"},
        {"too many", [](MailDraft& d) { d.Attachments.assign(11, {"Gold", 0, 1}); }, "11 attachments, over the 10"},
        {"count zero", [](MailDraft& d) { d.Attachments = {{"Gold", 0, 0}}; }, "count must be from 1 to 2147483647"},
        {"count negative", [](MailDraft& d) { d.Attachments = {{"Dia", 0, -5}}; }, "count must be from 1"},
        {"count past 32 bits", [](MailDraft& d) { d.Attachments = {{"Dia", 0, 2147483648}}; }, "2147483647"},
        {"unknown kind", [](MailDraft& d) { d.Attachments = {{"Ruby", 0, 1}}; }, "unknown kind \"Ruby\""},
        {"currency with id", [](MailDraft& d) { d.Attachments = {{"Gold", 3, 1}}; }, "takes no id"},
        {"item id zero", [](MailDraft& d) { d.Attachments = {{"Weapon", 0, 1}}; }, "no Weapon with id 0"},
        {"expires before start", [](MailDraft& d) { d.StartsMs = d.ExpiresMs + 1; }, "expires before it starts"},
        {"expired already", [](MailDraft& d) { d.StartsMs -= 100000, d.ExpiresMs = d.StartsMs + 1; }, "already passed"},
        {"no such player", [](MailDraft& d) { d.ToPlayer = "nobody"; }, "no player nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailDraft d = Draft(a, "fine");
        c.change(d);
        std::string error = ErrorOf(Send(d));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(List().size(), 1u) << "only the welcome mail: nothing refused was stored";
    MailDraft widest = Draft(a, std::string(120, 'x'));
    widest.Text.assign(2000, 'y');
    widest.Attachments.assign(10, {"Gold", 0, 2147483647});
    EXPECT_EQ(ErrorOf(Send(widest)), "");
}

// The save's side: what a claim answered twice, or a claim whose save never landed, grants.
TEST(MailLedgerTest, GrantsEachClaimedMailOnceAndAgainOnlyFromASaveThatLacksIt) {
    Mail claimed{7, "t", "", {{"Gold", 0, 5}}, 0, 100, true, true, false};
    Mail unclaimed{8, "u", "", {{"Dia", 0, 1}}, 0, 100, false, false, false};
    Platform::MailLedger ledger;
    EXPECT_EQ(ledger.Take({claimed, unclaimed}).size(), 1u);
    EXPECT_TRUE(ledger.Take({claimed}).empty()) << "a retried claim's answer grants nothing more";

    // The save carried the ledger: read back it grants nothing; a save from before the claim does.
    Platform::MailLedger saved = Platform::MailLedger::FromText(ledger.ToText());
    EXPECT_TRUE(saved.Take({claimed}).empty());
    Platform::MailLedger before = Platform::MailLedger::FromText(std::nullopt);
    EXPECT_EQ(before.Take({claimed}).size(), 1u);

    // Past the grace the backend lists it no more and the id goes; a list cut at its length keeps it.
    MailList full(Platform::MailLimits::MaxListed, unclaimed);
    saved.KeepOnly(full);
    EXPECT_TRUE(saved.Granted(7));
    saved.KeepOnly({unclaimed});
    EXPECT_FALSE(saved.Granted(7));
}

TEST(MailLedgerTest, ASavedLedgerThatDoesNotReadIsRefusedNamingTheMember) {
    const std::pair<const char*, const char*> bad[] = {
        {"[1]", "not a JSON object"},
        {"{}", "granted: not a list"},
        {R"({"granted":[1,"x"]})", "granted[1]: not a mail id"},
        {R"({"granted":[18446744073709551615]})", "granted[0]"},
        {"{", "not a JSON object"},
    };
    for (auto [text, says] : bad) {
        SCOPED_TRACE(text);
        try {
            Platform::MailLedger::FromText(std::string(text));
            ADD_FAILURE() << "read";
        } catch (const Platform::MailLedger::BadText& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
}

TEST(MailJsonTest, AListReadsBackAsWrittenAndBadMembersAreNamed) {
    MailList mails = {{3, "제목", "본문", {{"Weapon", 2, 1}, {"Gold", 0, 9}}, 10, 20, true, false, false}};
    MailList back = Platform::MailJson::ReadList(Platform::MailJson::List(mails), "test");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Title, "제목");
    EXPECT_EQ(back[0].Attachments, mails[0].Attachments);
    EXPECT_TRUE(back[0].Read);
    try {
        Platform::MailJson::ReadList(R"({"mails":[{"id":"3"}]})", "answer");
        ADD_FAILURE() << "read";
    } catch (const Platform::MailJson::BadText& e) {
        EXPECT_EQ(std::string(e.what()), "answer.mails[0].id: not a whole number in the 64-bit range");
    }
}

} // namespace
