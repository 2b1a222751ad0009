// idle-rpg-server as a client meets it: who may read and change what, and what bad input gets.
#include "ServerHarness.h"

#include "platform/Backend/BackendTypes.h"
#include "platform/Crypto/Sha256.h"
#include "platform/GameServices/ServerAuthCode.h"
#include "server/SessionToken.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace ServerTest;

namespace {

// Handed to the server as --max-body, so the oversized case below tracks this number if it
// changes.
constexpr int64_t MaxBody = 64 * 1024;

// What a session token says ("s2.<player>.<device>.<epoch>...."), read without its key.
Server::SessionToken::Claims ClaimsOf(const std::string& token) {
    std::vector<std::string> parts;
    std::stringstream in(token);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return {parts.at(1), parts.at(2), std::stoll(parts.at(3))};
}

class ServerApiTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgres") {
            if (std::string missing = PostgresCluster::Missing(); !missing.empty()) GTEST_SKIP() << missing;
        }
        db = DbFor(GetParam(), dir.path, "api");
        server = std::make_unique<ServerProcess>(dir.path, db,
                                                 std::vector<std::string>{"--title-id", "IDLERPG01", "--read-timeout",
                                                                          "1", "--threads", "4", "--max-body",
                                                                          std::to_string(MaxBody)});
        server->Start();
        client = server->Client();
    }

    // The same value goes into both halves in two forms. Snapshot(1, "10") holds the text
    // {"gold":"10"} under objects.Info, which has to be parsed a second time when read back, and
    // plain "10" under playerData.Gold.
    std::string Snapshot(int64_t sequence, const std::string& gold) {
        return Json{{"objects", {{"Info", Json{{"gold", gold}}.dump()}}},
                    {"playerData", {{"Gold", gold}}},
                    {"sequence", sequence}}
            .dump();
    }

    // What the store holds for a player, read with its own session.
    Json Stored(const Session& s) {
        // Failures here are EXPECTs because an ASSERT returns without a value, which does not
        // compile in a function that returns Json.
        Answer objects = Call(*client, "GET", "/v1/players/" + s.playerId + "/objects", "", s.token);
        Answer data = Call(*client, "GET", "/v1/players/" + s.playerId + "/data", "", s.token);
        EXPECT_EQ(objects.status, 200) << objects.Message();
        EXPECT_EQ(data.status, 200) << data.Message();
        // Both bodies are kept whole, saveSequence included, so comparing two results with ==
        // shows a change in any field the server returns, not just in the gold.
        return Json{{"objects", objects.body}, {"data", data.body}};
    }

    TempDir dir;
    std::string db;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_P(ServerApiTest, SavesAndLoadsBothHalvesOfASnapshot) {
    Session a = SignIn(*server, *client, "a1");
    // Multi-byte text, which has to come through two rounds of JSON encoding and the store byte
    // for byte.
    std::string korean = "다이아 한 줌";
    Answer saved = Call(*client, "POST", "/v1/players/" + a.playerId + "/snapshot", Snapshot(1, korean), a.token);
    ASSERT_EQ(saved.status, 200) << saved.Message();
    Json stored = Stored(a);
    EXPECT_EQ(stored["objects"]["saveSequence"], 1);
    EXPECT_EQ(Json::parse(stored["objects"]["objects"]["Info"].get<std::string>())["gold"], korean);
    EXPECT_EQ(stored["data"]["data"]["Gold"], korean);

    // The same account signs in again to the same player; a new account gets a new one.
    Session again = SignIn(*server, *client, "a1");
    EXPECT_EQ(again.playerId, a.playerId);
    EXPECT_NE(SignIn(*server, *client, "b2").playerId, a.playerId);

    Answer hello = Call(*client, "POST", "/v1/players/" + a.playerId + "/functions/HelloWorld",
                        R"({"parameters":{"inputValue":"you"}})", a.token);
    ASSERT_EQ(hello.status, 200) << hello.Message();
    EXPECT_EQ(hello.body["result"]["messageValue"], "Hello you");
    EXPECT_EQ(Call(*client, "GET", "/v1/title-data").body["data"], nullptr);
    EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200);
}

TEST_P(ServerApiTest, NoRequestReachesAnotherPlayersData) {
    Session a = SignIn(*server, *client, "a1");
    Session b = SignIn(*server, *client, "b2");
    ASSERT_EQ(Call(*client, "POST", "/v1/players/" + a.playerId + "/snapshot", Snapshot(1, "10"), a.token).status, 200);
    ASSERT_EQ(Call(*client, "POST", "/v1/players/" + b.playerId + "/snapshot", Snapshot(1, "20"), b.token).status, 200);
    Json before = Stored(b);

    Server::SessionToken::Claims bClaims = ClaimsOf(b.token);
    std::string expired =
        Server::SessionToken::Issue(server->Key(), bClaims, std::chrono::system_clock::now() - std::chrono::seconds(1));
    std::string otherKey = Server::SessionToken::Issue(std::string(64, 'f'), bClaims,
                                                       std::chrono::system_clock::now() + std::chrono::hours(1));
    // A's token with B's id spliced in: the signature no longer matches.
    std::string spliced = a.token;
    spliced.replace(3, a.playerId.size(), b.playerId);
    const std::string guessed = "0123456789abcdef";
    struct Case {
        const char* what;
        std::string method, path, token;
        int status;
    } cases[] = {
        {"A's token on B's save", "POST", "/v1/players/" + b.playerId + "/snapshot", a.token, 403},
        {"A's token on B's objects", "POST", "/v1/players/" + b.playerId + "/objects", a.token, 403},
        {"A's token on B's data", "POST", "/v1/players/" + b.playerId + "/data", a.token, 403},
        {"A's token reading B", "GET", "/v1/players/" + b.playerId + "/objects", a.token, 403},
        {"A's token on a guessed id", "POST", "/v1/players/" + guessed + "/snapshot", a.token, 403},
        {"no token", "POST", "/v1/players/" + b.playerId + "/snapshot", "", 401},
        {"no token, guessed id", "GET", "/v1/players/" + guessed + "/data", "", 401},
        {"an expired token", "POST", "/v1/players/" + b.playerId + "/snapshot", expired, 401},
        {"a token signed with another key", "POST", "/v1/players/" + b.playerId + "/snapshot", otherKey, 401},
        {"a spliced token", "POST", "/v1/players/" + b.playerId + "/snapshot", spliced, 401},
        {"a token that is no token", "GET", "/v1/players/" + b.playerId + "/objects", "s2.....", 401},
        {"a token of the old form", "GET", "/v1/players/" + b.playerId + "/objects", "s1." + b.playerId + ".1.ab", 401},
    };
    for (const auto& c : cases) {
        std::string body = c.path.ends_with("/snapshot")  ? Snapshot(99, "stolen")
                           : c.path.ends_with("/objects") ? R"({"objects":{"Info":"{\"gold\":\"stolen\"}"}})"
                                                          : R"({"data":{"Gold":"stolen"}})";
        Answer answer = Call(*client, c.method, c.path, body, c.token);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.Message();
        EXPECT_FALSE(answer.Message().empty()) << c.what << " answers without saying why";
    }
    EXPECT_EQ(Stored(b), before);
    EXPECT_EQ(Stored(a)["data"]["data"]["Gold"], "10");
}

TEST_P(ServerApiTest, DeviceAccountsSignInWithTheirSecretOnly) {
    ServerProcess::Device device = NewDevice(*client);
    EXPECT_EQ(device.id.size(), 32u);
    EXPECT_EQ(device.secret.size(), 64u) << "a 256-bit secret";
    EXPECT_NE(NewDevice(*client).id, device.id);

    Answer first = Login(*client, device);
    ASSERT_EQ(first.status, 200) << first.Message();
    EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
    // The device's second sign-in reaches the same player, made once.
    Answer second = Login(*client, device, false);
    ASSERT_EQ(second.status, 200) << second.Message();
    EXPECT_EQ(second.body["playerId"], first.body["playerId"]);
    EXPECT_FALSE(second.body["newlyCreated"].get<bool>());

    std::string wrongSecret = device.secret;
    wrongSecret[0] = wrongSecret[0] == 'a' ? 'b' : 'a';
    ServerProcess::Device unknown{std::string(32, 'a'), device.secret};
    struct Case {
        const char* what;
        ServerProcess::Device device;
    } refused[] = {
        {"a wrong secret", {device.id, wrongSecret}},
        {"an unknown device", unknown},
        {"another device's secret", {NewDevice(*client).id, device.secret}},
        {"a secret cut short", {device.id, device.secret.substr(0, 32)}},
        {"an empty secret", {device.id, ""}},
    };
    std::string message;
    for (const auto& c : refused) {
        Answer a = Login(*client, c.device);
        EXPECT_EQ(a.status, 401) << c.what << ": " << a.Message();
        // Refusals read alike: nothing tells a device that exists from one that does not.
        if (message.empty()) message = a.Message();
        EXPECT_EQ(a.Message(), message) << c.what;
    }
    EXPECT_EQ(Login(*client, device, true, "OTHERTITLE").status, 400);
    EXPECT_EQ(Login(*client, NewDevice(*client), false).status, 404) << "a sign-in that may not create finds none";

    // The store keeps the secret's digest, never the secret (the SQLite file and its log, read raw).
    if (GetParam() == "sqlite") {
        std::string stored;
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream in(db + suffix, std::ios::binary);
            stored += std::string(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_NE(stored.find(device.id), std::string::npos) << "the device is not in the file read";
        EXPECT_EQ(stored.find(device.secret), std::string::npos) << "the secret is stored in the clear";
        EXPECT_NE(stored.find(Platform::Sha256::Hex(Platform::Sha256::Of(device.secret))), std::string::npos);
    }
}

// A device's first sign-ins at once (two game processes on one data folder, a retry racing its
// first attempt; with PostgreSQL on several connections) make one player, and all of them reach it.
TEST_P(ServerApiTest, FirstSignInsOfOneDeviceAtOnceMakeOnePlayer) {
    ServerProcess::Device device = NewDevice(*client);
    constexpr int Racers = 6;
    std::vector<Answer> answers(Racers);
    std::vector<std::thread> racers;
    for (int i = 0; i < Racers; ++i)
        racers.emplace_back([&, i] {
            auto own = server->Client();
            answers[i] = Login(*own, device);
        });
    for (auto& t : racers) t.join();
    int created = 0;
    for (const auto& a : answers) {
        ASSERT_EQ(a.status, 200) << a.Message();
        EXPECT_EQ(a.body["playerId"], answers[0].body["playerId"]);
        created += a.body["newlyCreated"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(created, 1);
}

TEST_P(ServerApiTest, NothingAGameInstallHoldsSignsIn) {
    Session victim = SignIn(*server, *client, "a1");
    ASSERT_EQ(
        Call(*client, "POST", "/v1/players/" + victim.playerId + "/snapshot", Snapshot(1, "10"), victim.token).status,
        200);
    // Whatever key a game's data folder holds: the stand-in's signin.key of an install.
    TempDir game;
    std::string gameKey = Platform::LoadOrCreateSigningKey((game.path / "signin.key").string());
    auto later = std::chrono::system_clock::now() + std::chrono::hours(1);
    Server::SessionToken::Claims claims = ClaimsOf(victim.token);
    std::string code =
        Platform::ServerAuthCode::Issue(gameKey, "a11ce", later, Platform::ServerAuthCode::RandomHex(16));
    struct Case {
        const char* what;
        std::string body;
    } logins[] = {
        {"a code signed with the game's key", Json{{"titleId", "IDLERPG01"}, {"serverAuthCode", code}}.dump()},
        {"that code beside a device id",
         Json{{"titleId", "IDLERPG01"}, {"serverAuthCode", code}, {"deviceId", claims.DeviceId}}.dump()},
        {"the game's key as a device secret",
         Json{{"titleId", "IDLERPG01"}, {"deviceId", claims.DeviceId}, {"deviceSecret", gameKey}}.dump()},
    };
    for (const auto& c : logins) {
        Answer a = Call(*client, "POST", "/v1/login", c.body);
        EXPECT_TRUE(a.status == 400 || a.status == 401) << c.what << ": " << a.status << " " << a.Message();
    }
    std::string forged = Server::SessionToken::Issue(gameKey, claims, later);
    Answer stolen =
        Call(*client, "POST", "/v1/players/" + victim.playerId + "/snapshot", Snapshot(2, "stolen"), forged);
    EXPECT_EQ(stolen.status, 401) << stolen.Message();
    EXPECT_EQ(Stored(victim)["data"]["data"]["Gold"], "10");
}

TEST_P(ServerApiTest, RenewalAndSignOutRevokeTheOldSession) {
    Session a = SignIn(*server, *client, "a1");
    const std::string objects = "/v1/players/" + a.playerId + "/objects";
    const std::string renew = "/v1/players/" + a.playerId + "/session";
    Answer renewed = Call(*client, "POST", renew, "", a.token);
    ASSERT_EQ(renewed.status, 200) << renewed.Message();
    std::string fresh = renewed.body["sessionToken"].get<std::string>();
    EXPECT_EQ(Call(*client, "GET", objects, "", fresh).status, 200);
    Answer old = Call(*client, "GET", objects, "", a.token);
    EXPECT_EQ(old.status, 401) << "a renewed token still reads";
    EXPECT_NE(old.Message().find("renewed or signed out"), std::string::npos) << old.Message();
    EXPECT_EQ(Call(*client, "POST", renew, "", a.token).status, 401) << "a renewed token renews again";

    // Across servers: a second process on the same database, with the same key, refuses what
    // the first revoked (a SQLite file is one server's).
    if (GetParam() == "postgres") {
        TempDir other;
        std::filesystem::copy_file(server->KeyFile(), other.path / "server.key");
        ServerProcess second(other.path, db, {"--title-id", "IDLERPG01"});
        second.Start();
        auto secondClient = second.Client();
        EXPECT_EQ(Call(*secondClient, "GET", objects, "", fresh).status, 200);
        EXPECT_EQ(Call(*secondClient, "GET", objects, "", a.token).status, 401) << "revoked on one server only";
    }

    Answer out = Call(*client, "POST", "/v1/players/" + a.playerId + "/signout", "", fresh);
    ASSERT_EQ(out.status, 200) << out.Message();
    EXPECT_EQ(Call(*client, "GET", objects, "", fresh).status, 401) << "a signed-out token still reads";
    EXPECT_EQ(Call(*client, "POST", renew, "", fresh).status, 401) << "a signed-out token renews";
    // The device signs in again to the same player, with a session that works.
    Session back = SignIn(*server, *client, "a1");
    EXPECT_EQ(back.playerId, a.playerId);
    EXPECT_EQ(Call(*client, "GET", objects, "", back.token).status, 200);
}

TEST_P(ServerApiTest, BadInputGetsAClearErrorAndChangesNothing) {
    Session a = SignIn(*server, *client, "a1");
    ASSERT_EQ(Call(*client, "POST", "/v1/players/" + a.playerId + "/snapshot", Snapshot(5, "10"), a.token).status, 200);
    Json before = Stored(a);
    const std::string snapshot = "/v1/players/" + a.playerId + "/snapshot";
    std::string deep = R"({"objects":{},"sequence":6,"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    std::string huge = Snapshot(6, std::string(MaxBody + 1, 'x'));
    struct Case {
        const char* what;
        std::string method, path, body;
        int status;
    } cases[] = {
        {"a body that is not JSON", "POST", snapshot, "{not json", 400},
        {"a JSON array", "POST", snapshot, "[1,2]", 400},
        {"an empty body", "POST", snapshot, "", 400},
        {"a sequence that is text", "POST", snapshot, R"({"sequence":"6"})", 400},
        {"a sequence that is a fraction", "POST", snapshot, R"({"sequence":6.5})", 400},
        {"no sequence", "POST", snapshot, R"({"objects":{}})", 400},
        {"an object that is a number", "POST", snapshot, R"({"objects":{"Info":5},"sequence":6})", 400},
        {"an object that is not a JSON object", "POST", snapshot, R"({"objects":{"Info":"[1]"},"sequence":6})", 400},
        {"player data that is not text", "POST", snapshot, R"({"playerData":{"Gold":{}},"sequence":6})", 400},
        {"deeply nested JSON", "POST", snapshot, deep, 400},
        {"bytes that are not UTF-8", "POST", snapshot, "{\"playerData\":{\"Gold\":\"\xff\xfe\"},\"sequence\":6}", 400},
        {"an overlong UTF-8 form", "POST", snapshot, "{\"playerData\":{\"Gold\":\"\xc0\xaf\"},\"sequence\":6}", 400},
        {"a UTF-16 surrogate", "POST", snapshot, "{\"playerData\":{\"Gold\":\"\xed\xa0\x80\"},\"sequence\":6}", 400},
        {"a NUL character", "POST", snapshot, R"({"playerData":{"Gold":"a\u0000b"},"sequence":6})", 400},
        {"a body over the size limit", "POST", snapshot, huge, 413},
        {"an older save", "POST", snapshot, Snapshot(4, "old"), 409},
        {"the same save again", "POST", snapshot, Snapshot(5, "again"), 409},
        // Past the bound a sequence is refused, never wrapped to a negative nor kept to block later saves.
        {"a sequence past the bound", "POST", snapshot, Snapshot(Platform::SnapshotWrite::MaxSequence + 1, "x"), 400},
        {"a sequence of INT64_MAX", "POST", snapshot, Snapshot(INT64_MAX, "x"), 400},
        {"a sequence of 2^63", "POST", snapshot, R"({"objects":{},"sequence":9223372036854775808})", 400},
        {"an unknown operation", "GET", "/v1/nothing-here", "", 404},
        {"an unknown cloud function", "POST", "/v1/players/" + a.playerId + "/functions/Nope", "{}", 404},
        {"a quest the title lacks", "POST", "/v1/players/" + a.playerId + "/functions/GetQuestReward",
         R"({"parameters":{"questId":7}})", 404},
        {"function parameters that are no object", "POST", "/v1/players/" + a.playerId + "/functions/HelloWorld",
         R"({"parameters":[1]})", 400},
        {"a sign-in without a device", "POST", "/v1/login", R"({"titleId":"IDLERPG01"})", 400},
        {"a sign-in with a numeric device", "POST", "/v1/login",
         R"({"titleId":"IDLERPG01","deviceId":5,"deviceSecret":"ab"})", 400},
        {"a sign-in without a secret", "POST", "/v1/login", R"({"titleId":"IDLERPG01","deviceId":"ab"})", 400},
    };
    for (const auto& c : cases) {
        Answer answer = Call(*client, c.method, c.path, c.body, a.token);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.Message();
        EXPECT_TRUE(answer.body.is_object() && answer.body.contains("error")) << c.what << ": no JSON error";
        EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200) << "the server stopped serving after " << c.what;
    }
    EXPECT_EQ(Stored(a), before);
}

// Opens a connection, sends half a request and goes silent.
int SlowClient(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
    // The headers are complete and promise 100 body bytes, but just 4 follow, so the server is
    // left waiting for 96 that don't come.
    const char partial[] = "POST /v1/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"ti";
    // The -1 leaves out the literal's closing zero byte, which is not part of the request.
    send(s, partial, sizeof partial - 1, 0);
    return s;
}

TEST_P(ServerApiTest, SlowClientsAreDroppedAndOthersServed) {
    // More silent clients than the server has threads.
    std::vector<int> slow;
    // All are opened before the normal request is sent, so that request has to get past them.
    for (int i = 0; i < 8; ++i) slow.push_back(SlowClient(server->Port()));
    for (int s : slow) ASSERT_GE(s, 0);
    // If every silent client held a thread for the full 1 s timeout, 8 clients on 4 threads would
    // take two rounds, about 2 s, well within the 15 s this client waits for an answer.
    EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200) << "a request waits forever behind silent clients";
    for (int s : slow) {
        // Without a receive timeout a connection that is never closed would block recv, and the
        // test, for good. With it recv gives -1 after 10 s and the check below fails.
        timeval wait{10, 0};
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[512];
        ssize_t n = 0;
        // Whatever the server says, it must end with the connection closed, not left hanging.
        do n = recv(s, buffer, sizeof buffer, 0);
        while (n > 0);
        // The loop ends on 0, an orderly close, or on -1, where errno tells a reset from a
        // timeout. A reset counts as closed: TCP may send one when a socket is closed with data
        // still unread.
        EXPECT_TRUE(n == 0 || errno == ECONNRESET) << "a silent client is still connected after 10 s";
        close(s);
    }
    EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200);
}

// The lambda names the cases by engine, so they can be filtered as /sqlite and /postgres instead
// of /0 and /1.
INSTANTIATE_TEST_SUITE_P(Engines, ServerApiTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
