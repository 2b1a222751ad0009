// The game's client of the backend server: the same operations as the embedded backend, results in
// request order, and a game that keeps going while its server is away.
#include "ServerHarness.h"

#include "platform/Backend/HttpBackend.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/DeviceCredential.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace ServerTest;

namespace {

class HttpBackendTest : public ::testing::Test {
protected:
    void SetUp() override { Restart({}); }

    // A new server process on the same store and key, with `extra` options.
    void Restart(std::vector<std::string> extra) {
        // SIGKILL gives the old process no chance to tidy up, so whatever the new one finds in the
        // store had already been written.
        if (server) server->Kill(SIGKILL);
        extra.insert(extra.end(), {"--title-id", "IDLERPG01"});
        server = std::make_unique<ServerProcess>(dir.path, (dir.path / "saves.db").string(), extra);
        // The port changes with each Restart, and a client keeps the URL it was made with. Create
        // clients after calling Restart, not before.
        server->SetPort(FreePort());
        server->Start();
    }

    // An empty url means the current server's address. The pauses between attempts start at 100 ms
    // and are capped at 400 ms, which keeps tests against a dead server short.
    std::unique_ptr<Platform::HttpBackend> Backend(int attempts = 4, std::string url = {}, std::string caFile = {}) {
        Platform::HttpBackend::Options o;
        o.Url = url.empty() ? server->Url() : url;
        o.CaFile = caFile;
        o.Timeout = std::chrono::milliseconds(2000);
        o.MaxAttempts = attempts;
        o.FirstRetryDelay = std::chrono::milliseconds(100);
        o.MaxRetryDelay = std::chrono::milliseconds(400);
        return std::make_unique<Platform::HttpBackend>(loop, o);
    }

    // Signs in with the device account the test names `account`, made by the server at its
    // first use; waits for the answer and returns the error text (empty on success).
    std::string Login(Platform::HttpBackend& backend, const std::string& account) {
        std::string error = "no answer";
        if (!devices.count(account)) {
            backend.RegisterDevice([&](const Platform::DeviceCredential& d) { devices[account] = d; },
                                   [&](const Platform::BackendError& e) { error = e.Message; });
            loop.Drain();
            if (!devices.count(account)) return error;
        }
        backend.LoginWithServerAuthCode(
            "IDLERPG01", devices[account].ToCode(), true,
            [&](const Platform::LoginResult& r) { error = r.PlayerId.empty() ? "no player id" : ""; },
            [&](const Platform::BackendError& e) { error = e.Message; });
        loop.Drain();
        return error;
    }

    // Returns an empty string once the server has acknowledged the write, otherwise the error
    // text. The caller chooses the sequence, which must be higher than the stored one to be
    // accepted.
    std::string Save(Platform::HttpBackend& backend, int64_t sequence, const std::string& gold) {
        Platform::SnapshotWrite write;
        write.Objects["Info"] = R"({"gold":")" + gold + R"("})";
        write.PlayerData["Gold"] = gold;
        write.Sequence = sequence;
        std::string error = "no answer";
        backend.WriteSnapshot(
            write, [&] { error.clear(); }, [&](const Platform::BackendError& e) { error = e.Message; });
        loop.Drain();
        return error;
    }

    TempDir dir;
    Platform::MainLoop loop{Platform::MainLoop::Options{false, 1}};
    std::map<std::string, Platform::DeviceCredential> devices;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(HttpBackendTest, SavesAndLoadsInRequestOrder) {
    auto backend = Backend();
    ASSERT_EQ(Login(*backend, "a1"), "");
    // Four requests are made before the loop is drained once. Each callback adds a line, so the
    // vector shows both the results and their order; the load must already see the save made just
    // before it.
    std::vector<std::string> order;
    Platform::SnapshotWrite write;
    write.Objects["Info"] = R"({"gold":"다이아"})";
    write.PlayerData["Gold"] = "7";
    write.Sequence = 1;
    backend->WriteSnapshot(
        write, [&] { order.push_back("save"); }, [&](auto& e) { order.push_back("error " + e.Message); });
    backend->GetEntityObjects(
        [&](const Platform::EntityObjectsResult& r) {
            order.push_back("objects " + std::to_string(r.SaveSequence) + " " + r.Objects.at("Info"));
        },
        [&](auto& e) { order.push_back("error " + e.Message); });
    backend->GetPlayerData([&](const Platform::PlayerDataMap& d) { order.push_back("data " + d.at("Gold")); },
                           [&](auto& e) { order.push_back("error " + e.Message); });
    backend->GetServerTime([&](Platform::ServerTime) { order.push_back("time"); },
                           [&](auto& e) { order.push_back("error " + e.Message); });
    loop.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"save", "objects 1 {\"gold\":\"다이아\"}", "data 7", "time"}));

    // An older save is refused, as on the embedded backend.
    EXPECT_NE(Save(*backend, 1, "old"), "");
    EXPECT_EQ(Save(*backend, 2, "new"), "");
}

TEST_F(HttpBackendTest, RequestsBeforeSignInAndRefusedCodesFail) {
    auto backend = Backend();
    EXPECT_EQ(Save(*backend, 1, "1"), "not signed in");
    Platform::DeviceCredential unknown{std::string(32, 'a'), std::string(64, 'b')};
    struct Case {
        const char* what;
        std::string code, error;
    } cases[] = {
        {"a one-time code", "v1.a1.1.2.3", "device accounts only"},
        {"a device the server never made", unknown.ToCode(), "refused"},
    };
    for (const auto& c : cases) {
        std::string error;
        backend->LoginWithServerAuthCode(
            "IDLERPG01", c.code, true, [&](auto&) { error = "signed in"; },
            [&](const Platform::BackendError& e) { error = e.Message; });
        loop.Drain();
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// A server that no longer takes the session (here: restarted with a new signing key; in play, a
// renewal whose answer was lost) gets a new sign-in with the device account, and the request again.
TEST_F(HttpBackendTest, ARefusedSessionSignsInAgainOnce) {
    auto backend = Backend();
    ASSERT_EQ(Login(*backend, "a1"), "");
    ASSERT_EQ(Save(*backend, 1, "1"), "");
    server->Kill(SIGKILL);
    std::filesystem::remove(server->KeyFile());
    server->Start(); // makes a new key, on the same port and store
    EXPECT_EQ(Save(*backend, 2, "2"), "");
    int64_t stored = 0;
    backend->GetEntityObjects([&](const Platform::EntityObjectsResult& r) { stored = r.SaveSequence; }, {});
    loop.Drain();
    EXPECT_EQ(stored, 2);
}

TEST_F(HttpBackendTest, ASignOutEndsTheSessionUntilTheNextSignIn) {
    auto backend = Backend();
    ASSERT_EQ(Login(*backend, "a1"), "");
    ASSERT_EQ(Save(*backend, 1, "1"), "");
    std::string error = "no answer";
    backend->SignOut([&] { error.clear(); }, [&](const Platform::BackendError& e) { error = e.Message; });
    loop.Drain();
    ASSERT_EQ(error, "");
    EXPECT_EQ(Save(*backend, 2, "2"), "not signed in");
    ASSERT_EQ(Login(*backend, "a1"), "");
    EXPECT_EQ(Save(*backend, 2, "2"), "");
}

TEST_F(HttpBackendTest, AnOfflineGameSavesAgainWhenTheServerAnswers) {
    // Two attempts instead of four, so the save made while the server is down gives up sooner.
    auto backend = Backend(2);
    ASSERT_EQ(Login(*backend, "a1"), "");
    ASSERT_EQ(Save(*backend, 1, "1"), "");
    server->Kill(SIGKILL);
    std::string offline = Save(*backend, 2, "2");
    EXPECT_NE(offline.find("does not answer"), std::string::npos) << offline;
    // Start without SetPort brings the server back on the same port, so the existing client can
    // reach it with its old URL.
    server->Start();
    // The session outlives the server process: nothing of it was kept there.
    EXPECT_EQ(Save(*backend, 3, "3"), "");
    int64_t stored = 0;
    backend->GetEntityObjects([&](const Platform::EntityObjectsResult& r) { stored = r.SaveSequence; }, {});
    loop.Drain();
    // Save 2 was reported as failed and is not sent again by itself. The game's next save, with a
    // higher sequence, takes its place.
    EXPECT_EQ(stored, 3);
}

TEST_F(HttpBackendTest, ATransientFaultIsTriedAgain) {
    // Eight attempts have seven pauses between them, each at most 400 ms. That allows up to 2.8 s
    // of waiting for the server to come back.
    auto backend = Backend(8);
    ASSERT_EQ(Login(*backend, "a1"), "");
    server->Kill(SIGKILL);
    Platform::SnapshotWrite write;
    write.Objects["Info"] = "{}";
    write.Sequence = 1;
    std::string error = "no answer";
    // The write is requested while the server is down, and Drain is called only after the restart.
    // A single final success shows that the failed attempts in between were not reported.
    backend->WriteSnapshot(
        write, [&] { error.clear(); }, [&](const Platform::BackendError& e) { error = e.Message; });
    server->Start(); // back within the retries' pauses
    loop.Drain();
    EXPECT_EQ(error, "");
}

TEST_F(HttpBackendTest, ASessionIsRenewedBeforeItRunsOut) {
    Restart({"--session-lifetime", "2"});
    auto backend = Backend();
    ASSERT_EQ(Login(*backend, "a1"), "");
    // With a lifetime of 2 s, the first save at about 1.2 s still has a valid token but is late
    // enough to renew it. The second, at about 2.4 s, is past the first token's end and works only
    // with the renewed one.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    ASSERT_EQ(Save(*backend, 1, "1"), "");
    // The token sign-in gave has run out by now; the renewed one has not.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(Save(*backend, 2, "2"), "");
}

// A self-signed certificate for 127.0.0.1, made with the openssl tool.
std::string MakeCertificate(const std::filesystem::path& dir, const std::string& name) {
    std::string cert = (dir / (name + ".pem")).string(), key = (dir / (name + ".key")).string();
    std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                          " -addext subjectAltName=IP:127.0.0.1 -keyout " +
                          key + " -out " + cert + " >/dev/null 2>&1";
    // The path is returned only if the tool exits with 0. An empty string lets the caller stop
    // with a message about the tool instead of a puzzling connection error.
    return std::system(command.c_str()) == 0 ? cert : "";
}

TEST_F(HttpBackendTest, SpeaksHttpsWhereTheServerHasACertificate) {
    std::string cert = MakeCertificate(dir.path, "tls");
    // Made with the same subject and address as the server's certificate, so nothing but trust can
    // tell the two apart.
    std::string stranger = MakeCertificate(dir.path, "stranger");
    ASSERT_FALSE(cert.empty() || stranger.empty())
        << "openssl could not make a certificate (scripts/setup installs it)";
    Restart({"--cert", cert, "--cert-key", (dir.path / "tls.key").string()});
    const std::string https = "https://127.0.0.1:" + std::to_string(server->Port());
    // Being self-signed, the certificate is also the authority that vouches for it, so it is
    // passed as the client's CA file. One attempt is enough, as the server is already up.
    auto backend = Backend(1, https, cert);
    ASSERT_EQ(Login(*backend, "a1"), "");
    EXPECT_EQ(Save(*backend, 1, "1"), "");
    // A client that does not trust the certificate does not talk to the server.
    auto wary = Backend(1, https, stranger);
    EXPECT_NE(Login(*wary, "a1"), "");
}

} // namespace
