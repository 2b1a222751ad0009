// The mailbox over a real server on SQLite and PostgreSQL: mail sent by the operator command, who
// sees it, expiry, claims that are idempotent and a save that grants once, and bad input refused.
#include "ServerHarness.h"

#include "platform/Backend/HttpBackend.h"
#include "platform/Backend/MailJson.h"
#include "platform/Backend/MailLedger.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/DeviceCredential.h"
#include "server/OperatorToken.h"

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ServerTest;

namespace {

struct CommandRun {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `idle-rpg-server mail ARGS...`, its exit status and what it printed.
CommandRun MailCommand(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {IDLE_RPG_SERVER, "mail"});
    const auto out = dir / "mail.out", err = dir / "mail.err";
    pid_t pid = fork();
    if (pid == 0) {
        freopen(out.c_str(), "w", stdout);
        freopen(err.c_str(), "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

// Between a client and the server: relays each request and its answer, except that the answer to
// the first request whose path ends with `dropAfter` is held back past the client's timeout and
// the connection closed, as when a claim landed and its answer was lost.
class LossyProxy {
public:
    LossyProxy(int serverPort, std::string dropAfter) : _serverPort(serverPort), _drop(std::move(dropAfter)) {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
        listen(_listen, 16);
        _accepting = std::thread([this] { Accept(); });
    }
    ~LossyProxy() {
        _stop = true;
        shutdown(_listen, SHUT_RDWR);
        close(_listen);
        _accepting.join();
        for (auto& t : _relays) t.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Seen() const { return _seen; }
    bool Dropped() const { return _dropped; }

private:
    // One whole HTTP message (header and Content-Length body) from `fd`; empty when it closed.
    static std::string Message(int fd) {
        std::string data;
        char buf[4096];
        size_t want = std::string::npos;
        while (data.size() < want) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return {};
            data.append(buf, static_cast<size_t>(n));
            auto end = data.find("\r\n\r\n");
            if (end != std::string::npos && want == std::string::npos) {
                std::string head = data.substr(0, end);
                for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                size_t length = 0;
                if (auto at = head.find("content-length:"); at != std::string::npos)
                    length = std::stoul(head.substr(at + 15));
                want = end + 4 + length;
            }
        }
        return data;
    }
    void Accept() {
        while (!_stop) {
            int client = accept(_listen, nullptr, nullptr);
            if (client < 0) return;
            _relays.emplace_back([this, client] { Relay(client); });
        }
    }
    void Relay(int client) {
        int upstream = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(_serverPort));
        connect(upstream, reinterpret_cast<sockaddr*>(&a), sizeof a);
        while (true) {
            std::string request = Message(client);
            if (request.empty()) break;
            send(upstream, request.data(), request.size(), MSG_NOSIGNAL);
            std::string answer = Message(upstream);
            std::string line = request.substr(0, request.find("\r\n"));
            if (line.find(_drop + " ") != std::string::npos) ++_seen;
            if (line.find(_drop + " ") != std::string::npos && !_dropped.exchange(true)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(900));
                break;
            }
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(upstream);
        close(client);
    }

    int _serverPort, _listen = -1, _port = 0;
    std::string _drop;
    std::atomic<bool> _stop{false}, _dropped{false};
    std::atomic<int> _seen{0};
    std::thread _accepting;
    std::vector<std::thread> _relays;
};

class ServerMailTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgres")
            if (std::string missing = PostgresCluster::Missing(); !missing.empty()) GTEST_SKIP() << missing;
        db = DbFor(GetParam(), dir.path, "mail");
        server = std::make_unique<ServerProcess>(dir.path, db,
                                                 std::vector<std::string>{"--title-id", "IDLERPG01", "--threads", "4"});
        server->SetPort(FreePort());
        server->Start();
        client = server->Client();
    }
    bool Sqlite() const { return GetParam() == "sqlite"; }

    // The operator's command on the server's database. A server holds its SQLite file, so there
    // it is stopped for the command and started again; PostgreSQL takes mail while it runs.
    CommandRun Send(std::vector<std::string> args) {
        args.insert(args.end(), {"--db", db});
        if (!Sqlite()) return MailCommand(dir.path, args);
        server->Kill(SIGTERM);
        CommandRun run = MailCommand(dir.path, args);
        server->Start();
        client = server->Client();
        return run;
    }
    int64_t Sent(std::vector<std::string> args) {
        CommandRun run = Send(std::move(args));
        EXPECT_EQ(run.status, 0) << run.err;
        return std::stoll(run.out.substr(5)); // "mail N sent to ..."
    }

    Platform::MailList Box(const Session& s) {
        Answer a = Call(*client, "GET", "/v1/players/" + s.playerId + "/mail", "", s.token);
        EXPECT_EQ(a.status, 200) << a.Message();
        return Platform::MailJson::ReadList(a.body.dump(), "the list");
    }
    Answer Claim(httplib::Client& c, const Session& s, const std::vector<int64_t>& ids) {
        return Call(c, "POST", "/v1/players/" + s.playerId + "/mail/claim", Json{{"mailIds", ids}}.dump(), s.token);
    }
    static std::vector<std::string> Titles(const Platform::MailList& mails) {
        std::vector<std::string> titles;
        for (const auto& m : mails) titles.push_back(m.Title);
        return titles;
    }

    // A device of the player: what it loaded (gold in "Info", the ledger beside it) and its saves,
    // doing with a claim's answer what the game does.
    struct Device {
        Session session;
        int64_t gold = 0, sequence = 0;
        Platform::MailLedger ledger;
    };
    Device Load(const Session& s) {
        Answer a = Call(*client, "GET", "/v1/players/" + s.playerId + "/objects", "", s.token);
        EXPECT_EQ(a.status, 200) << a.Message();
        Device d;
        d.session = s;
        d.sequence = a.body["saveSequence"].get<int64_t>();
        const Json& objects = a.body["objects"];
        if (objects.contains("Info")) d.gold = Json::parse(objects["Info"].get<std::string>())["gold"].get<int64_t>();
        if (objects.contains(Platform::MailLedger::Key))
            d.ledger = Platform::MailLedger::FromText(objects[Platform::MailLedger::Key].get<std::string>());
        return d;
    }
    static void Grant(Device& d, const Platform::MailList& answered) {
        for (const auto& m : d.ledger.Take(answered))
            for (const auto& a : m.Attachments)
                if (a.Kind == "Gold") d.gold += a.Count;
    }
    static Platform::MailList Mails(const Answer& a) { return Platform::MailJson::ReadList(a.body.dump(), "answer"); }
    int Save(httplib::Client& c, Device& d) {
        Json body{{"objects", {{"Info", Json{{"gold", d.gold}}.dump()}, {Platform::MailLedger::Key, d.ledger.ToText()}}},
                  {"playerData", Json::object()},
                  {"sequence", d.sequence + 1}};
        return Call(c, "POST", "/v1/players/" + d.session.playerId + "/snapshot", body.dump(), d.session.token).status;
    }

    TempDir dir;
    std::string db;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_P(ServerMailTest, MailToOneAndToEveryoneReachesWhoItShouldAndAnotherPlayersIsRefused) {
    Session a = SignIn(*server, *client, "a1");
    Session b = SignIn(*server, *client, "b2");
    int64_t forA = Sent({"send", "--to", a.playerId, "--title", "For you", "--text", "Sorry for the outage.", "--dia",
                         "50", "--expires", "7d"});
    Sent({"send", "--all", "--title", "Festival", "--gold", "1000", "--item", "Weapon:3:2", "--expires", "3d"});
    // A player who signs up after the mail to everyone was sent receives it too.
    Session c = SignIn(*server, *client, "c3");
    EXPECT_EQ(Titles(Box(a)), (std::vector<std::string>{"Festival", "For you"}));
    EXPECT_EQ(Titles(Box(b)), std::vector<std::string>{"Festival"});
    Platform::MailList late = Box(c);
    ASSERT_EQ(Titles(late), std::vector<std::string>{"Festival"});
    EXPECT_EQ(late[0].Attachments, (std::vector<Platform::MailAttachment>{{"Gold", 0, 1000}, {"Weapon", 3, 2}}));
    EXPECT_FALSE(late[0].Read || late[0].Claimed);
    EXPECT_EQ(Box(a)[1].Text, "Sorry for the outage.");

    Answer stolen = Claim(*client, b, {forA});
    EXPECT_EQ(stolen.status, 404) << stolen.Message();
    EXPECT_NE(stolen.Message().find("no mail " + std::to_string(forA)), std::string::npos) << stolen.Message();
    EXPECT_EQ(Call(*client, "GET", "/v1/players/" + a.playerId + "/mail", "", b.token).status, 403);
    EXPECT_EQ(Call(*client, "POST", "/v1/players/" + a.playerId + "/mail/claim", R"({"mailIds":[1]})", b.token).status,
              403);
    EXPECT_EQ(Call(*client, "GET", "/v1/players/" + a.playerId + "/mail").status, 401);
    EXPECT_FALSE(Box(a)[1].Claimed) << "nothing of a's was claimed by b";
}

TEST_P(ServerMailTest, ExpiredMailIsGoneByTheServersClockAndCannotBeClaimed) {
    Session a = SignIn(*server, *client, "a1");
    int64_t brief = Sent({"send", "--to", a.playerId, "--title", "Brief", "--gold", "5", "--expires", "2s"});
    Sent({"send", "--all", "--title", "Lasting", "--gold", "5", "--expires", "1d"});
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Titles(Box(a)), (std::vector<std::string>{"Lasting", "Brief"}));
    std::this_thread::sleep_until(started + std::chrono::milliseconds(2100));
    EXPECT_EQ(Titles(Box(a)), std::vector<std::string>{"Lasting"});
    EXPECT_EQ(Claim(*client, a, {brief}).status, 404);
}

TEST_P(ServerMailTest, ClaimAllAndTwoDevicesClaimingAtOnceGrantOnce) {
    Session first = SignIn(*server, *client, "a1");
    Session second = SignIn(*server, *client, "a1"); // the same account on another device
    ASSERT_EQ(first.playerId, second.playerId);
    Sent({"send", "--to", first.playerId, "--title", "One", "--gold", "100", "--expires", "7d"});
    Sent({"send", "--all", "--title", "Two", "--gold", "20", "--expires", "7d"});
    std::vector<int64_t> all;
    for (const auto& m : Box(first)) all.push_back(m.Id);
    ASSERT_EQ(all.size(), 2u);

    Device d1 = Load(first), d2 = Load(second);
    Answer answers[2];
    {
        auto c1 = server->Client(), c2 = server->Client();
        std::thread t1([&] { answers[0] = Claim(*c1, first, all); });
        std::thread t2([&] { answers[1] = Claim(*c2, second, all); });
        t1.join();
        t2.join();
    }
    for (const Answer& a : answers) {
        ASSERT_EQ(a.status, 200) << a.Message() << ": a claim is idempotent, never refused as done already";
        EXPECT_EQ(Mails(a).size(), 2u);
    }
    Grant(d1, Mails(answers[0]));
    Grant(d2, Mails(answers[1]));
    // The first device's answer came twice (a retry): nothing more.
    Grant(d1, Mails(Claim(*client, first, all)));
    EXPECT_EQ(d1.gold, 120);

    int saved[2];
    {
        auto c1 = server->Client(), c2 = server->Client();
        std::thread t1([&] { saved[0] = Save(*c1, d1); });
        std::thread t2([&] { saved[1] = Save(*c2, d2); });
        t1.join();
        t2.join();
    }
    std::sort(std::begin(saved), std::end(saved));
    EXPECT_EQ(saved[0], 200);
    EXPECT_EQ(saved[1], 409) << "the later of two saves taken from the same one is refused";
    Device stored = Load(first);
    EXPECT_EQ(stored.gold, 120);
    for (const auto& m : Box(first)) EXPECT_TRUE(m.Claimed && m.Read) << m.Title;
    // Listed again, the claimed mail grants nothing to the save that holds it.
    Grant(stored, Box(first));
    EXPECT_EQ(stored.gold, 120);
}

TEST_P(ServerMailTest, AClaimWhoseSaveNeverLandedIsGrantedFromTheSaveThatLacksIt) {
    Session a = SignIn(*server, *client, "a1");
    int64_t gift = Sent({"send", "--to", a.playerId, "--title", "Gift", "--gold", "7", "--expires", "7d"});
    Device crashed = Load(a);
    Grant(crashed, Mails(Claim(*client, a, {gift})));
    EXPECT_EQ(crashed.gold, 7); // ... and the game stopped before its save

    Device next = Load(a);
    EXPECT_EQ(next.gold, 0);
    Grant(next, Box(a)); // the listing at sign-in
    EXPECT_EQ(next.gold, 7);
    ASSERT_EQ(Save(*client, next), 200);
    Device after = Load(a);
    Grant(after, Box(a));
    EXPECT_EQ(after.gold, 7);
}

TEST_P(ServerMailTest, AClaimRetriedAfterATimeoutIsAnsweredAndGrantsOnce) {
    Session placeholder = SignIn(*server, *client, "a1");
    int64_t gift = Sent({"send", "--to", placeholder.playerId, "--title", "Gift", "--gold", "9", "--expires", "7d"});
    LossyProxy proxy(server->Port(), "/mail/claim");
    Platform::MainLoop loop{Platform::MainLoop::Options{false, 1}};
    Platform::HttpBackend::Options o;
    o.Url = proxy.Url();
    o.Timeout = std::chrono::milliseconds(400);
    o.MaxAttempts = 4;
    o.FirstRetryDelay = std::chrono::milliseconds(50);
    Platform::HttpBackend backend(loop, o);
    std::string error = "no answer";
    // The same device account as the sign-in above, so the same player.
    auto device = server->DeviceFor("a1", *client);
    backend.LoginWithServerAuthCode(
        "IDLERPG01", Platform::DeviceCredential{device.id, device.secret}.ToCode(), true, [&](const Platform::LoginResult&) { error.clear(); },
        [&](const Platform::BackendError& e) { error = e.Message; });
    loop.Drain();
    ASSERT_EQ(error, "");

    Platform::MailLedger ledger;
    int64_t gold = 0;
    error = "no answer";
    backend.ClaimMail(
        {gift},
        [&](const Platform::MailList& claimed) {
            error.clear();
            for (const auto& m : ledger.Take(claimed))
                for (const auto& at : m.Attachments) gold += at.Count;
        },
        [&](const Platform::BackendError& e) { error = e.Message; });
    loop.Drain();
    EXPECT_EQ(error, "");
    EXPECT_TRUE(proxy.Dropped());
    EXPECT_GE(proxy.Seen(), 2) << "the claim was sent again after its answer was lost";
    EXPECT_EQ(gold, 9);
    // The game's next listing, through the same client: claimed, and nothing more to grant.
    Platform::MailList listed;
    error = "no answer";
    backend.ListMail(
        [&](const Platform::MailList& l) {
            listed = l;
            error.clear();
        },
        [&](const Platform::BackendError& e) { error = e.Message; });
    loop.Drain();
    EXPECT_EQ(error, "");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].Claimed && listed[0].Read);
    EXPECT_TRUE(ledger.Take(listed).empty());
    error = "no answer";
    backend.MarkMailRead(
        {gift + 1000}, [&] { error.clear(); }, [&](const Platform::BackendError& e) { error = e.Message; });
    loop.Drain();
    EXPECT_NE(error.find("no mail"), std::string::npos) << "a read mark on mail it does not see: " << error;
}

TEST_P(ServerMailTest, TheOperatorCommandRefusesBadInputAndSendsNothing) {
    Session a = SignIn(*server, *client, "a1");
    const std::string to = a.playerId;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    };
    const std::string longTitle(121, 't'), longText(2001, 'x');
    std::vector<Case> cases = {
        {"no recipient", {"send", "--title", "T", "--expires", "1d"}, "--to PLAYER or --all"},
        {"both recipients", {"send", "--all", "--to", to, "--title", "T", "--expires", "1d"}, "one of them"},
        {"no title", {"send", "--all", "--expires", "1d"}, "--title is needed"},
        {"no expiry", {"send", "--all", "--title", "T"}, "--expires is needed"},
        {"bad expiry", {"send", "--all", "--title", "T", "--expires", "soon"}, "neither a duration"},
        {"expired", {"send", "--all", "--title", "T", "--expires", "2020-01-01T00:00:00Z"}, "already passed"},
        {"long title", {"send", "--all", "--title", longTitle, "--expires", "1d"}, "over the 120 allowed"},
        {"long text", {"send", "--all", "--title", "T", "--text", longText, "--expires", "1d"}, "over the 2000"},
        {"gold zero", {"send", "--all", "--title", "T", "--gold", "0", "--expires", "1d"}, "from 1 to 2147483647"},
        {"dia past 32 bits", {"send", "--all", "--title", "T", "--dia", "2147483648", "--expires", "1d"},
         "from 1 to 2147483647"},
        {"gold not a number", {"send", "--all", "--title", "T", "--gold", "lots", "--expires", "1d"},
         "'lots' is not a whole number"},
        {"gold past 64 bits", {"send", "--all", "--title", "T", "--gold", "99999999999999999999", "--expires", "1d"},
         "is not a whole number"},
        {"unknown weapon", {"send", "--all", "--title", "T", "--item", "Weapon:999:1", "--expires", "1d"},
         "no Weapon with id 999"},
        {"unknown skill", {"send", "--all", "--title", "T", "--item", "Skill:25:1", "--expires", "1d"},
         "no Skill with id 25"},
        {"unknown kind", {"send", "--all", "--title", "T", "--item", "Pet:1:1", "--expires", "1d"}, "unknown kind"},
        {"item count zero", {"send", "--all", "--title", "T", "--item", "Accessory:1:0", "--expires", "1d"},
         "count must be from 1"},
        {"malformed item", {"send", "--all", "--title", "T", "--item", "Weapon-3", "--expires", "1d"},
         "KIND:ID:COUNT"},
        {"no such player", {"send", "--to", "nobody", "--title", "T", "--expires", "1d"}, "no player nobody"},
        {"unknown option", {"send", "--all", "--title", "T", "--expires", "1d", "--colour", "red"}, "unknown option"},
        {"no action", {"--all"}, "mail send"},
        {"mistyped database", {"send", "--all", "--title", "T", "--expires", "1d", "--db", "/nonexistent/x.db"},
         "there is no database /nonexistent/x.db"},
    };
    std::vector<std::string> many = {"send", "--all", "--title", "T", "--expires", "1d"};
    for (int i = 0; i < 11; ++i) many.insert(many.end(), {"--gold", "1"});
    cases.push_back({"eleven attachments", many, "11 attachments, over the 10"});

    if (Sqlite()) {
        // The running server holds its file: the command says so and writes nothing.
        CommandRun held = MailCommand(dir.path, {"send", "--all", "--title", "T", "--expires", "1d", "--db", db});
        EXPECT_EQ(held.status, 2);
        EXPECT_NE(held.err.find("stop it first"), std::string::npos) << held.err;
        server->Kill(SIGTERM);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        if (std::find(args.begin(), args.end(), "--db") == args.end()) args.insert(args.end(), {"--db", db});
        CommandRun run = MailCommand(dir.path, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    CommandRun fine = MailCommand(dir.path, {"send", "--to", to, "--title", std::string(120, 't'), "--item",
                                             "Skill:24:1", "--dia", "2147483647", "--expires", "1d", "--db", db});
    EXPECT_EQ(fine.status, 0) << fine.err;
    if (Sqlite()) {
        server->Start();
        client = server->Client();
    }
    EXPECT_EQ(Box(a).size(), 1u) << "only the mail that was fine";
}

TEST_P(ServerMailTest, BadMailRequestsAreRefusedWithAClearError) {
    Session a = SignIn(*server, *client, "a1");
    const std::string claim = "/v1/players/" + a.playerId + "/mail/claim";
    Json tooMany{{"mailIds", std::vector<int64_t>(201, 1)}};
    struct Case {
        const char* what;
        std::string path, body;
        int status;
        const char* says;
    } cases[] = {
        {"no ids", claim, "{}", 400, "\"mailIds\" is missing"},
        {"ids not a list", claim, R"({"mailIds":3})", 400, "list of mail ids"},
        {"an id not a number", claim, R"({"mailIds":[1,"2"]})", 400, "\"mailIds\"[1] is not a mail id"},
        {"an id past 64 bits", claim, R"({"mailIds":[18446744073709551615]})", 400, "is not a mail id"},
        {"empty list", claim, R"({"mailIds":[]})", 400, "no mail ids"},
        {"too many", claim, tooMany.dump(), 400, "201 mail ids, over the 200"},
        {"unknown id", claim, R"({"mailIds":[424242]})", 404, "no mail 424242"},
        {"read of an unknown id", "/v1/players/" + a.playerId + "/mail/read", R"({"mailIds":[424242]})", 404,
         "no mail 424242"},
        {"not JSON", claim, "mailIds=1", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = Call(*client, "POST", c.path, c.body, a.token);
        EXPECT_EQ(answer.status, c.status) << answer.Message();
        EXPECT_NE(answer.Message().find(c.says), std::string::npos) << answer.Message();
    }
}

TEST_P(ServerMailTest, TheOperatorRouteSendsToARunningServerAndRefusesBadInput) {
    Session a = SignIn(*server, *client, "a1");
    CommandRun minted = MailCommand(dir.path, {"token", "--key-file", server->KeyFile().string()});
    ASSERT_EQ(minted.status, 0) << minted.err;
    const std::string token = minted.out.substr(0, minted.out.find('\n'));
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    auto send = [&](const Json& body, const std::string& with) {
        return Call(*client, "POST", "/v1/operator/mail", body.dump(), with);
    };
    const Json good{{"all", true},
                    {"title", "Live"},
                    {"attachments", {{{"kind", "Gold"}, {"count", 5}}, {{"kind", "Skill"}, {"id", 2}, {"count", 1}}}},
                    {"expiresAt", now + 3600 * 1000}};

    const std::string past = Server::OperatorToken::Issue(server->Key(), std::chrono::system_clock::now() -
                                                                             std::chrono::seconds(1));
    const std::string otherKey = Server::OperatorToken::Issue(std::string(64, 'e'), std::chrono::system_clock::now() +
                                                                                        std::chrono::hours(1));
    for (auto [what, with] : {std::pair<const char*, std::string>{"no token", ""},
                              {"a player's session token", a.token},
                              {"an expired operator token", past},
                              {"another server's operator token", otherKey}}) {
        Answer refused = send(good, with);
        EXPECT_EQ(refused.status, 401) << what << ": " << refused.Message();
    }
    Answer sent = send(good, token);
    ASSERT_EQ(sent.status, 200) << sent.Message();
    EXPECT_EQ(Titles(Box(a)), std::vector<std::string>{"Live"}) << "a running server takes mail on either engine";

    auto with = [&](std::function<void(Json&)> change) {
        Json body = good;
        change(body);
        return body;
    };
    Json many = Json::array();
    for (int i = 0; i < 11; ++i) many.push_back({{"kind", "Dia"}, {"count", 1}});
    struct Case {
        const char* what;
        Json body;
        int status;
        const char* says;
    } cases[] = {
        {"long title", with([](Json& b) { b["title"] = std::string(121, 't'); }), 400, "over the 120 allowed"},
        {"long text", with([](Json& b) { b["text"] = std::string(2001, 'x'); }), 400, "over the 2000 allowed"},
        {"too many attachments", with([&](Json& b) { b["attachments"] = many; }), 400, "11 attachments, over the 10"},
        {"count zero", with([](Json& b) { b["attachments"][0]["count"] = 0; }), 400, "from 1 to 2147483647"},
        {"count past 32 bits", with([](Json& b) { b["attachments"][0]["count"] = 2147483648LL; }), 400,
         "from 1 to 2147483647"},
        {"count as text", with([](Json& b) { b["attachments"][0]["count"] = "5"; }), 400,
         "\"attachments\"[0]: \"count\" must be a whole number"},
        {"unknown weapon", with([](Json& b) { b["attachments"][1] = {{"kind", "Weapon"}, {"id", 999}, {"count", 1}}; }),
         400, "no Weapon with id 999"},
        {"unknown kind", with([](Json& b) { b["attachments"][0]["kind"] = "Ruby"; }), 400, "unknown kind"},
        {"attachments not a list", with([](Json& b) { b["attachments"] = 3; }), 400, "must be a list"},
        {"to and all", with([](Json& b) { b["to"] = "x"; }), 400, "one of them"},
        {"neither", with([](Json& b) { b.erase("all"); }), 400, "one of them"},
        {"no title", with([](Json& b) { b.erase("title"); }), 400, "\"title\""},
        {"expired", with([&](Json& b) { b["expiresAt"] = now - 1000; }), 400, "already passed"},
        {"no such player", with([](Json& b) {
             b.erase("all");
             b["to"] = "nobody";
         }),
         404, "no player nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = send(c.body, token);
        EXPECT_EQ(answer.status, c.status) << answer.Message();
        EXPECT_NE(answer.Message().find(c.says), std::string::npos) << answer.Message();
    }
    EXPECT_EQ(Box(a).size(), 1u) << "nothing refused was stored";
    EXPECT_EQ(MailCommand(dir.path, {"token", "--key-file", (dir.path / "missing.key").string()}).status, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerMailTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
