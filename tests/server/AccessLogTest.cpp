// The access log: one line a request, within a second, that keeps player ids and never a token
// or a query; a file that cannot be written costs one error line, never the server.
#include "ServerHarness.h"

#include "server/AccessLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <regex>
#include <thread>

using namespace ServerTest;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Waits until `file` has `count` lines (the log writes at least once a second).
std::vector<std::string> AwaitLines(const std::filesystem::path& file, size_t count) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::string> lines;
    while ((lines = Lines(file)).size() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return lines;
}

TEST(AccessLogTest, ALineIsOneLineWithoutTheQuery) {
    using Server::AccessLog;
    auto at = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'798'000'000'123));
    struct Case {
        std::string address, method, path, line;
    } cases[] = {
        {"127.0.0.1", "GET", "/v1/time", "2026-12-23T04:26:40.123Z 127.0.0.1 GET /v1/time 200 17 42"},
        {"::1", "GET", "/v1/time?token=abc&x=1", "2026-12-23T04:26:40.123Z ::1 GET /v1/time 200 17 42"},
        {"10.0.0.2", "POST", "/v1/a b\n%\x01\xc3\xa9",
         "2026-12-23T04:26:40.123Z 10.0.0.2 POST /v1/a%20b%0A%25%01%C3%A9 200 17 42"},
        {"", "", "", "2026-12-23T04:26:40.123Z - - - 200 17 42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessLog::Line({at, c.address, c.method, c.path, 200, 17, std::chrono::microseconds(42)}),
                  c.line + "\n")
            << c.path;
}

TEST(AccessLogTest, EveryRequestIsLoggedWithoutItsTokenOrQuery) {
    TempDir dir;
    auto file = dir.path / "access.log";
    ServerProcess server(dir.path, (dir.path / "log.db").string(),
                         {"--title-id", "IDLERPG01", "--access-log", file.string()});
    server.Start();
    auto client = server.Client();
    Session a = SignIn(server, *client, "d4");
    std::string objects = "/v1/players/" + a.playerId + "/objects";
    httplib::Headers bearer = {{"Authorization", "Bearer " + a.token}};

    struct Case {
        std::string method, target, loggedPath;
        bool withToken;
        int status;
    } cases[] = {
        {"GET", "/v1/time?token=" + a.token + "&secret=hush", "/v1/time", true, 200},
        {"GET", objects, objects, true, 200},
        {"GET", objects + "?sessionToken=" + a.token, objects, false, 401},
        {"POST", objects, objects, true, 400},
        {"GET", "/v1/not%0Athere", "/v1/not%0Athere", true, 404},
    };
    std::vector<size_t> bytes;
    for (const auto& c : cases) {
        httplib::Headers headers = c.withToken ? bearer : httplib::Headers{};
        auto res = c.method == "GET" ? client->Get(c.target.c_str(), headers)
                                     : client->Post(c.target.c_str(), headers, "not json", "application/json");
        ASSERT_TRUE(res) << c.target;
        EXPECT_EQ(res->status, c.status) << c.target;
        bytes.push_back(res->body.size());
    }

    // The sign-in is two requests: the device account made, then the login.
    const size_t first = 2;
    auto lines = AwaitLines(file, first + std::size(cases));
    ASSERT_EQ(lines.size(), first + std::size(cases));
    const std::regex format(
        R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) 127\.0\.0\.1 ([A-Z]+) (\S+) (\d{3}) (\d+) (\d+))");
    std::smatch m;
    const char* signIn[] = {"POST /v1/devices 200", "POST /v1/login 200"};
    for (size_t i = 0; i < first; ++i) {
        ASSERT_TRUE(std::regex_match(lines[i], m, format)) << lines[i];
        EXPECT_EQ(m[2].str() + " " + m[3].str() + " " + m[4].str(), signIn[i]);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ASSERT_TRUE(std::regex_match(lines[i + first], m, format)) << lines[i + first];
        EXPECT_EQ(m[2].str(), c.method);
        EXPECT_EQ(m[3].str(), c.loggedPath);
        EXPECT_EQ(std::stoi(m[4].str()), c.status);
        EXPECT_EQ(std::stoul(m[5].str()), bytes[i]) << lines[i + first];
    }
    const std::string secret = server.DeviceFor("d4", *client).secret;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(a.token), std::string::npos) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
        EXPECT_EQ(line.find("hush"), std::string::npos) << line;
        EXPECT_EQ(line.find('?'), std::string::npos) << line;
    }
}

TEST(AccessLogTest, AFileThatCannotBeWrittenIsReportedOnceAndTheServerServesOn) {
    TempDir dir;
    ServerProcess server(dir.path, (dir.path / "full.db").string(), {"--access-log", "/dev/full"});
    server.Start();
    auto client = server.Client();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    EXPECT_TRUE(server.Alive());
    std::string log = server.Log();
    std::string said = "the access log /dev/full cannot be written";
    size_t first = log.find(said);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
}

TEST(AccessLogTest, AFileThatCannotBeOpenedStopsTheStart) {
    TempDir dir;
    ServerProcess server(dir.path, (dir.path / "none.db").string(),
                         {"--access-log", (dir.path / "no-such-folder" / "access.log").string()});
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_NE(server.Log().find("the access log"), std::string::npos) << server.Log();
}

} // namespace
