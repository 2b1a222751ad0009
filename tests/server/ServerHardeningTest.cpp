// Hostile and slow clients: requests built to exhaust memory or threads are refused at once, and
// clients that trickle bytes or say nothing neither hold up other players nor stay for ever.
#include "ServerHarness.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <linux/fs.h>
#include <set>
#include <sstream>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

using namespace ServerTest;

namespace {

using Ms = std::chrono::milliseconds;

// A gzip stream that inflates to `json` with `padding` zeros spliced in at `at`: about a
// thousandth of the inflated size on the wire.
std::string GzipBomb(const std::string& before, size_t padding, const std::string& after) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string out, zeros(1 << 20, '0');
    auto pump = [&](const std::string& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        char chunk[65536];
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            deflate(&z, flush);
            out.append(chunk, sizeof chunk - z.avail_out);
        } while (z.avail_out == 0);
    };
    pump(before, Z_NO_FLUSH);
    for (size_t left = padding; left > 0; left -= std::min(left, zeros.size()))
        pump(zeros.substr(0, std::min(left, zeros.size())), Z_NO_FLUSH);
    pump(after, Z_FINISH);
    deflateEnd(&z);
    return out;
}

std::string Post(const std::string& path, const std::string& headers, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Headers(size_t count, const std::string& line) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += line;
    return out;
}

std::string SaveBody(int64_t sequence) {
    return Json{{"objects", {{"Info", R"({"tag":"kept"})"}}}, {"sequence", sequence}}.dump();
}

class ServerHardeningTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> extra = {}) {
        server = std::make_unique<ServerProcess>(dir.path, (dir.path / "hard.db").string(), std::move(extra));
        server->Start();
        client = server->Client();
        player = SignIn(*server, *client, "beef");
    }
    Answer Save(int64_t sequence) {
        return Call(*client, "POST", "/v1/players/" + player.playerId + "/snapshot", SaveBody(sequence), player.token);
    }

    TempDir dir;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
    Session player;
};

TEST_F(ServerHardeningTest, RequestsOutsideTheLimitsAreRefusedBeforeTheyCost) {
    Start();
    ASSERT_EQ(Save(1).status, 200);
    const std::string snapshot = "/v1/players/" + player.playerId + "/snapshot";
    const std::string auth = "Authorization: Bearer " + player.token + "\r\n";
    // Inflates to a 100 MB save that would pass --max-body compressed.
    std::string bomb = GzipBomb(R"({"objects":{"Info":"{\"pad\":\")", 100u << 20, R"(\"}"},"sequence":2})");
    ASSERT_LT(bomb.size(), 1u << 20);
    const std::string time = "GET /v1/time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a gzip body (a compression bomb)", Post(snapshot, auth + "Content-Encoding: gzip\r\n", bomb), 415},
        {"a deflate body", Post(snapshot, auth + "Content-Encoding: deflate\r\n", "x"), 415},
        {"an identity coding", time + "Content-Encoding: identity\r\n\r\n", 200},
        {"differing Content-Lengths", time + "Content-Length: 0\r\nContent-Length: 5\r\n\r\nxxxxx", 400},
        {"equal Content-Lengths", time + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n", 200},
        {"a Content-Length that is no number", time + "Content-Length: 1e3\r\n\r\n", 400},
        {"a chunked body", time + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411},
        {"a body over --max-body", Post(snapshot, auth, std::string((1 << 20) + 1, ' ')), 413},
        {"64 headers", time + Headers(63, "X-A: b\r\n") + "\r\n", 200},
        {"65 headers", time + Headers(64, "X-A: b\r\n") + "\r\n", 431},
        {"two million headers", time + Headers(2'000'000, "X-A: b\r\n") + "\r\n", 431},
        {"a header of 20 KB", time + "X-Big: " + std::string(20'000, 'b') + "\r\n\r\n", 431},
        {"a request line that is not one", "HELLO\r\n\r\n", 400},
        {"HTTP/1.1 without Host", "GET /v1/time HTTP/1.1\r\n\r\n", 400},
        {"HTTP/2.0", "GET /v1/time HTTP/2.0\r\nHost: x\r\n\r\n", 505},
    };
    long baseline = server->ResidentKiB();
    ASSERT_GT(baseline, 0);
    for (const auto& c : cases) {
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Connected()) << c.what;
        connection.Send(c.request); // a refusal may close the connection before all is sent
        RawConnection::Reply reply = connection.Read(Ms(5000));
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        if (c.status != 200) {
            EXPECT_NE(Json::parse(reply.body, nullptr, false).value("error", Json()).value("message", ""), "")
                << c.what << ": no JSON error";
        }
        // The old server grew by 190 MB for the headers and 650 MB for the bomb.
        EXPECT_LT(server->ResidentKiB() - baseline, 32 * 1024) << c.what << " grew the server's memory";
    }
    Answer stored = Call(*client, "GET", "/v1/players/" + player.playerId + "/objects", "", player.token);
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body["saveSequence"], 1) << "a refused save was stored";
}

// The saves of a player while 24 clients trickle header lines, 300 say nothing and 8 ask for a
// large answer they never read, on a server with 4 request threads: as prompt as without them,
// and the others are cut off in time.
TEST_F(ServerHardeningTest, TricklingSilentAndNonReadingClientsLeaveSavesPrompt) {
    Start({"--threads", "4", "--request-timeout", "2", "--read-timeout", "2", "--max-connections-per-address", "0"});
    // Objects of 6 MB that every GET of the player's objects answers with: more than the largest
    // send buffer of a socket (4 MB), so a client that does not read holds the answer back.
    for (int i = 0; i < 7; ++i) {
        Json big{{"objects", {{"Big" + std::to_string(i), Json{{"pad", std::string(900'000, 'p')}}.dump()}}}};
        ASSERT_EQ(Call(*client, "POST", "/v1/players/" + player.playerId + "/objects", big.dump(), player.token).status,
                  200);
    }
    int64_t sequence = 0;
    auto slowestOf = [&](int saves) {
        std::chrono::steady_clock::duration slowest{};
        for (int i = 0; i < saves; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            EXPECT_EQ(Save(++sequence).status, 200);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - t0);
        }
        return slowest;
    };
    const std::string objects = "GET /v1/players/" + player.playerId + "/objects HTTP/1.1\r\nHost: x\r\n" +
                                "Authorization: Bearer " + player.token + "\r\n\r\n";
    // The baseline has the same work beside it: 8 clients asking for the objects and reading them.
    std::vector<std::thread> readers;
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] {
            RawConnection reader(server->Port(), "127.0.0.4");
            reader.Send(objects + objects);
            for (int k = 0; k < 2; ++k) EXPECT_EQ(reader.Read(Ms(5000)).status, 200);
        });
    auto baseline = slowestOf(10);
    for (auto& r : readers) r.join();

    std::vector<std::unique_ptr<RawConnection>> trickling, silent;
    for (int i = 0; i < 24; ++i) {
        trickling.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.2"));
        trickling.back()->Send("POST /v1/login HTTP/1.1\r\nHost: x\r\n");
    }
    for (int i = 0; i < 300; ++i) silent.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.3"));
    std::vector<std::unique_ptr<RawConnection>> nonReading;
    for (int i = 0; i < 8; ++i) {
        nonReading.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.4", 4096));
        nonReading.back()->Send(objects + objects);
    }
    auto opened = std::chrono::steady_clock::now();
    std::atomic<bool> stop = false;
    std::thread trickle([&] {
        // A header line from each every 300 ms: never silent for the read timeout.
        while (!stop) {
            for (auto& t : trickling) t->Send("X-Slow: y\r\n");
            std::this_thread::sleep_for(Ms(300));
        }
    });
    auto during = slowestOf(10);
    auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("[slow clients] slowest save %.2f ms beside reading clients, %.2f ms beside slow ones\n", ms(baseline),
                ms(during));
    // Generous: three times the slowest of the baseline, and half the read timeout more; a save that
    // waited for a slow client's timeout would take the whole of it.
    EXPECT_LE(during, baseline * 3 + Ms(1000))
        << "saves waited behind slow clients: " << std::chrono::duration_cast<Ms>(during).count() << " ms against "
        << std::chrono::duration_cast<Ms>(baseline).count() << " ms beside clients that read";
    for (auto& t : trickling) {
        RawConnection::Reply reply = t->Read(Ms(4000));
        EXPECT_EQ(reply.status, 408) << "a trickling client was not cut off at the request deadline";
    }
    stop = true;
    trickle.join();
    EXPECT_LT(std::chrono::steady_clock::now() - opened, Ms(4000));
    for (auto& s : silent) EXPECT_TRUE(s->Closed(Ms(3000))) << "a silent client is still connected";
    EXPECT_EQ(Save(++sequence).status, 200);
}

TEST_F(ServerHardeningTest, ConnectionCapsRefuseTheRestAndServeOthers) {
    Start({"--max-connections", "10", "--max-connections-per-address", "4"});
    // The sign-in's connection closes after its answer; give the server the moment to see it.
    std::this_thread::sleep_for(Ms(200));
    std::vector<std::unique_ptr<RawConnection>> open;
    auto connect = [&](const char* source) {
        open.push_back(std::make_unique<RawConnection>(server->Port(), source));
        return open.back().get();
    };
    auto served = [&](const char* source) {
        RawConnection* c = connect(source);
        c->Send("GET /v1/time HTTP/1.1\r\nHost: x\r\n\r\n");
        return c->Read(Ms(3000)).status;
    };
    for (int i = 0; i < 4; ++i) connect("127.0.0.2");
    EXPECT_EQ(connect("127.0.0.2")->Read(Ms(3000)).status, 429) << "a fifth connection from one address";
    open.pop_back();
    for (int i = 0; i < 4; ++i) connect("127.0.0.3");
    EXPECT_EQ(served("127.0.0.4"), 200) << "another address is not served";
    EXPECT_EQ(served("127.0.0.5"), 200) << "the tenth connection in all";
    EXPECT_EQ(connect("127.0.0.6")->Read(Ms(3000)).status, 503) << "an eleventh connection in all";
    // Once one goes, there is room again.
    open.erase(open.begin());
    std::this_thread::sleep_for(Ms(200));
    EXPECT_EQ(served("127.0.0.6"), 200);
}

// Files made immutable (chattr +i), made writable again when the test ends.
struct Immutable {
    std::vector<std::filesystem::path> files;
    bool Set(const std::filesystem::path& file) { return Flag(file, true) && (files.push_back(file), true); }
    ~Immutable() {
        for (const auto& f : files) Flag(f, false);
    }
    static bool Flag(const std::filesystem::path& file, bool on) {
        int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }
};

TEST_F(ServerHardeningTest, ADatabaseRemovedReplacedOrMadeImmutableAnswers503) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // False when this system cannot make the change (the case is skipped).
        std::function<bool(const fs::path&, Immutable&)> change;
    } cases[] = {
        {"removed",
         [](const fs::path& db, Immutable&) {
             fs::remove(db);
             fs::remove(db.string() + "-wal");
             return true;
         }},
        {"replaced",
         [](const fs::path& db, Immutable&) {
             fs::path copy = db.string() + ".copy";
             fs::copy_file(db, copy);
             fs::rename(copy, db);
             return true;
         }},
        {"made immutable",
         [](const fs::path& db, Immutable& immutable) {
             // Every file of the store; -shm only where the store maps one.
             fs::path shm = db.string() + "-shm";
             return immutable.Set(db) && immutable.Set(db.string() + "-wal") &&
                    (!fs::exists(shm) || immutable.Set(shm));
         }},
    };
    for (const auto& c : cases) {
        TempDir own;
        Immutable immutable;
        fs::path db = own.path / "gone.db";
        ServerProcess server(own.path, db.string());
        server.Start();
        auto http = server.Client();
        Session s = SignIn(server, *http, "cafe");
        const std::string snapshot = "/v1/players/" + s.playerId + "/snapshot";
        ASSERT_EQ(Call(*http, "POST", snapshot, SaveBody(1), s.token).status, 200) << c.what;
        if (!c.change(db, immutable)) {
            std::printf("[skip] %s: this file system or user cannot make files immutable\n", c.what);
            continue;
        }
        const int failed = 20;
        for (int64_t sequence = 2; sequence < 2 + failed; ++sequence) {
            Answer a = Call(*http, "POST", snapshot, SaveBody(sequence), s.token);
            EXPECT_EQ(a.status, 503) << c.what << ": a save the file cannot keep was answered " << a.status;
        }
        // Each kind of failure is written once, the repeats counted later.
        std::istringstream log(server.Log());
        std::set<std::string> written;
        int errors = 0;
        for (std::string line; std::getline(log, line);)
            if (line.rfind("[error]", 0) == 0) {
                ++errors;
                EXPECT_TRUE(written.insert(line).second) << c.what << ": written again: " << line;
            }
        EXPECT_GT(errors, 0) << c.what << ": the failure is not in the log";
        EXPECT_EQ(Call(*http, "GET", "/v1/time").status, 200) << c.what;
        EXPECT_TRUE(server.Alive()) << c.what << ": the server died\n" << server.Log();
    }
}

// A key file in a game's data folder is a key that game's owner holds: the server will not start on it.
TEST(ServerKeyTest, AKeyInAGamesDataFolderStopsTheStart) {
    for (const char* gameFile : {"account.json", "device.json", "backend.db"}) {
        TempDir game;
        std::ofstream(game.path / gameFile) << "{}";
        ServerProcess server(game.path, (game.path / "saves.db").string());
        try {
            server.Start();
            ADD_FAILURE() << "the server started on a key beside " << gameFile;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("in a game's data folder"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ServerHardeningTest, SqliteMapsNoSharedMemoryAndTakesOneServer) {
    Start();
    ASSERT_EQ(Save(1).status, 200);
    // Without the mapped index a file that cannot grow fails a write instead of raising SIGBUS.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "hard.db-shm"));
    TempDir other;
    ServerProcess second(other.path, (dir.path / "hard.db").string());
    EXPECT_THROW(second.Start(), std::runtime_error) << "a second server opened the same SQLite file";
    EXPECT_EQ(Save(2).status, 200);
}

} // namespace
