// GET /metrics as a scraper reads it: every line in the text exposition format, counters that
// rise by exactly the requests made, a histogram whose buckets add up, and nothing naming a player.
#include "ServerHarness.h"

#include "server/ServerMetrics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <set>
#include <thread>

using namespace ServerTest;

namespace {

// The samples of one scrape, by series ("name{labels as sent}"), each line checked on the way.
struct Scrape {
    std::map<std::string, double> samples;
    std::vector<std::string> order; // series in the order sent
    std::map<std::string, std::string> types;
    std::string error; // the first line that is not in the format, and why

    double operator[](const std::string& series) const {
        auto it = samples.find(series);
        return it == samples.end() ? NAN : it->second;
    }
};

bool NameChar(char c, bool first) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':' ||
           (!first && std::isdigit(static_cast<unsigned char>(c)));
}

// Reads a metric or label name at `at`; empty when there is none.
std::string Name(const std::string& line, size_t& at, bool metric) {
    size_t start = at;
    while (at < line.size() && NameChar(line[at], at == start) && (metric || line[at] != ':')) ++at;
    return line.substr(start, at - start);
}

bool Number(const std::string& text, double& out) {
    if (text == "+Inf" || text == "-Inf" || text == "NaN") {
        out = text == "NaN" ? NAN : (text[0] == '-' ? -INFINITY : INFINITY);
        return true;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// The family a sample belongs to: its name, or a histogram's name under its suffix.
std::string Family(const std::string& name, const std::map<std::string, std::string>& types) {
    for (const char* suffix : {"_bucket", "_sum", "_count"}) {
        std::string s = suffix;
        if (name.size() > s.size() && name.ends_with(s)) {
            std::string base = name.substr(0, name.size() - s.size());
            if (auto it = types.find(base); it != types.end() && it->second == "histogram") return base;
        }
    }
    return name;
}

// Text exposition format 0.0.4: "# HELP name text", "# TYPE name type" before the family's
// samples, then "name{label="value",...} value [timestamp]", one a line, the text ending in "\n".
Scrape Parse(const std::string& text) {
    Scrape s;
    if (text.empty() || text.back() != '\n') s.error = "the text does not end in a line feed";
    size_t start = 0, lineNumber = 0;
    std::set<std::string> seenFamilies;
    auto fail = [&](const std::string& line, const std::string& why) {
        if (s.error.empty()) s.error = "line " + std::to_string(lineNumber) + " '" + line + "': " + why;
    };
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        if (line[0] == '#') {
            size_t at = 2;
            if (line.rfind("# HELP ", 0) == 0 || line.rfind("# TYPE ", 0) == 0) {
                bool type = line[2] == 'T';
                at = 7;
                std::string name = Name(line, at, true);
                if (name.empty() || at >= line.size() || line[at] != ' ') {
                    fail(line, "no metric name");
                    continue;
                }
                std::string rest = line.substr(at + 1);
                if (type) {
                    static const std::set<std::string> kinds = {"counter", "gauge", "histogram", "summary", "untyped"};
                    if (!kinds.count(rest)) fail(line, "unknown type");
                    if (s.types.count(name) || seenFamilies.count(name)) fail(line, "TYPE after the family began");
                    s.types[name] = rest;
                }
            }
            continue;
        }
        size_t at = 0;
        std::string name = Name(line, at, true);
        if (name.empty()) {
            fail(line, "no metric name");
            continue;
        }
        std::string series = name;
        if (at < line.size() && line[at] == '{') {
            series += '{';
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '}') {
                    closed = true;
                    ++at;
                    break;
                }
                std::string label = Name(line, at, false);
                if (label.empty() || line.compare(at, 2, "=\"") != 0) break;
                at += 2;
                std::string value;
                bool ended = false;
                while (at < line.size()) {
                    char c = line[at++];
                    if (c == '"') {
                        ended = true;
                        break;
                    }
                    if (c == '\\') {
                        if (at >= line.size() || (line[at] != '\\' && line[at] != '"' && line[at] != 'n')) break;
                        c = line[at++];
                    }
                    value += c;
                }
                if (!ended) break;
                if (series.back() != '{') series += ',';
                series += label + "=\"" + value + "\"";
                if (at < line.size() && line[at] == ',') ++at;
            }
            if (!closed) {
                fail(line, "labels not closed");
                continue;
            }
            series += '}';
        }
        if (at >= line.size() || line[at] != ' ') {
            fail(line, "no space before the value");
            continue;
        }
        std::string rest = line.substr(at + 1);
        std::string valueText = rest.substr(0, rest.find(' '));
        double value = 0;
        if (!Number(valueText, value)) {
            fail(line, "the value is not a number");
            continue;
        }
        if (rest.size() > valueText.size()) {
            double timestamp = 0;
            if (!Number(rest.substr(valueText.size() + 1), timestamp)) fail(line, "the timestamp is not a number");
        }
        std::string family = Family(name, s.types);
        if (!s.types.count(family)) fail(line, "no TYPE before the sample");
        seenFamilies.insert(family);
        if (s.samples.count(series)) fail(line, "the series is sent twice");
        s.samples[series] = value;
        s.order.push_back(series);
    }
    return s;
}

// The histogram's buckets in the order sent: each bound above the last, each count at least
// the last's, the last +Inf and equal to _count. Returns the cumulative counts.
std::vector<double> CheckHistogram(const Scrape& s, const std::string& name) {
    std::vector<double> counts, bounds;
    std::string prefix = name + "_bucket{le=\"";
    for (const auto& series : s.order) {
        if (series.rfind(prefix, 0) != 0) continue;
        double bound = 0;
        EXPECT_TRUE(Number(series.substr(prefix.size(), series.size() - prefix.size() - 2), bound)) << series;
        if (!bounds.empty()) {
            EXPECT_GT(bound, bounds.back()) << series;
            EXPECT_GE(s[series], counts.back()) << series << ": the buckets are not cumulative";
        }
        bounds.push_back(bound);
        counts.push_back(s[series]);
    }
    EXPECT_FALSE(counts.empty());
    if (counts.empty()) return counts;
    EXPECT_TRUE(std::isinf(bounds.back())) << "the last bucket is not +Inf";
    EXPECT_EQ(counts.back(), s[name + "_count"]);
    EXPECT_FALSE(std::isnan(s[name + "_sum"]));
    return counts;
}

TEST(ServerMetricsTest, TheParserRefusesLinesOutOfTheFormat) {
    struct Case {
        const char* text;
        bool good;
    } cases[] = {
        {"# TYPE a counter\na 1\n", true},
        {"# HELP a Some text.\n# TYPE a counter\na{x=\"1\",y=\"q\\\"\\\\\"} 2 1700000000000\n", true},
        {"# TYPE h histogram\nh_bucket{le=\"+Inf\"} 3\nh_sum 0.5\nh_count 3\n", true},
        {"a 1\n", false},                           // no TYPE
        {"# TYPE a counter\na 1", false},           // no final line feed
        {"# TYPE a counter\na{x=\"1\" 1\n", false}, // labels not closed
        {"# TYPE a counter\na{x=1} 1\n", false},    // value not quoted
        {"# TYPE a counter\na one\n", false},       // not a number
        {"# TYPE a counter\na 1\na 2\n", false},    // a series twice
        {"# TYPE a counter\na 1\n# TYPE a gauge\n", false},
        {"# TYPE a countr\na 1\n", false},
        {"# TYPE a counter\n1a 1\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text).error.empty(), c.good) << c.text << Parse(c.text).error;
}

// A latency falls in the first bucket whose bound it does not pass (the bound is inclusive).
TEST(ServerMetricsTest, LatenciesFallInTheirBuckets) {
    Server::ServerMetrics metrics({"GET /a"});
    using us = std::chrono::microseconds;
    for (int64_t t : {0, 500, 501, 1000, 2'500'000, 2'500'001, 60'000'000}) metrics.Request(0, 200, us(t));
    metrics.Request(0, 299, us(10)); // a status not counted apart
    metrics.Request(7, 404, us(10)); // past the routes: no route's
    Scrape s = Parse(metrics.Render(nullptr));
    ASSERT_EQ(s.error, "");
    const std::string b = "idle_rpg_server_request_duration_seconds_bucket{le=\"";
    EXPECT_EQ(s[b + "0.0005\"}"], 4); // 0, 500, and the two at 10 µs
    EXPECT_EQ(s[b + "0.001\"}"], 6);
    EXPECT_EQ(s[b + "2.5\"}"], 7);
    EXPECT_EQ(s[b + "+Inf\"}"], 9);
    CheckHistogram(s, "idle_rpg_server_request_duration_seconds");
    EXPECT_EQ(s["idle_rpg_server_requests_total{method=\"GET\",route=\"/a\",code=\"200\"}"], 7);
    EXPECT_EQ(s["idle_rpg_server_requests_total{method=\"GET\",route=\"/a\",code=\"other\"}"], 1);
    EXPECT_EQ(s["idle_rpg_server_requests_total{method=\"\",route=\"unrouted\",code=\"404\"}"], 1);
    EXPECT_NEAR(s["idle_rpg_server_request_duration_seconds_sum"], 65.002022, 1e-9);
    EXPECT_EQ(s.samples.count("idle_rpg_server_db_connections{state=\"idle\"}"), 0u);
}

class ServerMetricsProcessTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--title-id", "IDLERPG01", "--threads", "2"};
        args.insert(args.end(), extra.begin(), extra.end());
        server = std::make_unique<ServerProcess>(dir.path, (dir.path / "metrics.db").string(), args);
        server->Start();
        client = server->Client();
    }

    Scrape Metrics() {
        auto res = client->Get("/metrics");
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
        lastText = res->body;
        Scrape s = Parse(res->body);
        EXPECT_EQ(s.error, "");
        return s;
    }

    static std::string Requests(const std::string& method, const std::string& route, int code) {
        return "idle_rpg_server_requests_total{method=\"" + method + "\",route=\"" + route + "\",code=\"" +
               std::to_string(code) + "\"}";
    }

    TempDir dir;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
    std::string lastText;
};

TEST_F(ServerMetricsProcessTest, CountersRiseByTheRequestsMadeAndNameNoPlayer) {
    Start({});
    Session a = SignIn(*server, *client, "c3"); // before the first scrape: only its player is asked after
    Scrape before = Metrics();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200);
    std::string objects = "/v1/players/" + a.playerId + "/objects";
    EXPECT_EQ(Call(*client, "GET", objects, "", a.token).status, 200);
    EXPECT_EQ(Call(*client, "GET", objects, "", a.token).status, 200);
    EXPECT_EQ(Call(*client, "GET", objects).status, 401);
    EXPECT_EQ(Call(*client, "POST", objects, "not json", a.token).status, 400);
    EXPECT_EQ(Call(*client, "GET", "/v1/nothing-here").status, 404);
    Scrape after = Metrics();

    struct Case {
        std::string series;
        double rise;
    } cases[] = {
        {Requests("GET", "/v1/time", 200), 3},
        {Requests("GET", "/v1/players/{id}/objects", 200), 2},
        {Requests("GET", "/v1/players/{id}/objects", 401), 1},
        {Requests("POST", "/v1/players/{id}/objects", 400), 1},
        {Requests("", "unrouted", 404), 1},
        {Requests("GET", "/metrics", 200), 1}, // the first scrape; a scrape counts after it is made
        {Requests("POST", "/v1/login", 200), 0},
        {"idle_rpg_server_request_duration_seconds_count", 9},
        {"idle_rpg_server_errors_total{kind=\"storage\"}", 0},
        {"idle_rpg_server_errors_total{kind=\"internal\"}", 0},
    };
    for (const auto& c : cases) {
        double was = before.samples.count(c.series) ? before[c.series] : 0;
        EXPECT_EQ(after[c.series] - was, c.rise) << c.series;
    }
    EXPECT_EQ(before[Requests("POST", "/v1/login", 200)], 1);
    CheckHistogram(before, "idle_rpg_server_request_duration_seconds");
    CheckHistogram(after, "idle_rpg_server_request_duration_seconds");

    // The one SQLite connection, open since the start and not lent during the scrape.
    EXPECT_EQ(after["idle_rpg_server_db_connections{state=\"in_use\"}"], 0);
    EXPECT_EQ(after["idle_rpg_server_db_connections{state=\"idle\"}"], 1);
    EXPECT_GE(after["idle_rpg_server_open_connections"], 1);
    EXPECT_EQ(after.types["idle_rpg_server_requests_total"], "counter");
    EXPECT_EQ(after.types["idle_rpg_server_request_duration_seconds"], "histogram");
    EXPECT_EQ(after.types["idle_rpg_server_open_connections"], "gauge");

    EXPECT_EQ(lastText.find(a.playerId), std::string::npos);
    EXPECT_EQ(lastText.find(a.token), std::string::npos);
}

TEST_F(ServerMetricsProcessTest, ConnectionsOpenAndRefusedAreCounted) {
    Start({"--max-connections-per-address", "2", "--max-header-bytes", "1024"});
    // Two connections from another client address, and a third it is refused.
    RawConnection first(server->Port(), "127.0.0.2"), second(server->Port(), "127.0.0.2");
    ASSERT_TRUE(first.Connected() && second.Connected());
    ASSERT_TRUE(first.Send("GET /v1/time HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(second.Send("GET /v1/time HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(first.Read(std::chrono::seconds(5)).status, 200);
    EXPECT_EQ(second.Read(std::chrono::seconds(5)).status, 200);
    RawConnection third(server->Port(), "127.0.0.2");
    EXPECT_EQ(third.Read(std::chrono::seconds(5)).status, 429);

    Scrape s = Metrics();
    EXPECT_EQ(s["idle_rpg_server_refused_connections_total{reason=\"max_connections_per_address\"}"], 1);
    EXPECT_EQ(s["idle_rpg_server_refused_connections_total{reason=\"max_connections\"}"], 0);
    // The two kept alive, and the scraper's own.
    EXPECT_EQ(s["idle_rpg_server_open_connections"], 3);

    // A request the listener refuses before any route is counted as no route's. From an address of
    // its own: the scrapes' address is under the cap of two, and a connection closed a moment ago
    // may not have been seen closed yet.
    RawConnection large(server->Port(), "127.0.0.3");
    ASSERT_TRUE(large.Send("GET /v1/time HTTP/1.1\r\nX-Big: " + std::string(2048, 'x') + "\r\n\r\n"));
    EXPECT_EQ(large.Read(std::chrono::seconds(5)).status, 431);
    EXPECT_TRUE(large.Closed(std::chrono::seconds(5)));

    EXPECT_EQ(Metrics()[Requests("", "unrouted", 431)], 1);
}

// Requests from several clients at once: no count lost to a race.
TEST_F(ServerMetricsProcessTest, ConcurrentRequestsAreCountedExactly) {
    Start({"--threads", "4"});
    constexpr int Clients = 4, Each = 100;
    std::vector<std::thread> clients;
    std::atomic<int> answered{0};
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back([&] {
            auto own = server->Client();
            for (int n = 0; n < Each; ++n)
                if (Call(*own, "GET", "/v1/time").status == 200) ++answered;
        });
    for (auto& t : clients) t.join();
    ASSERT_EQ(answered, Clients * Each);
    Scrape s = Metrics();
    EXPECT_EQ(s[Requests("GET", "/v1/time", 200)], Clients * Each);
    EXPECT_EQ(s["idle_rpg_server_request_duration_seconds_count"], Clients * Each);
    CheckHistogram(s, "idle_rpg_server_request_duration_seconds");
}

// A full store: each save it refuses is a storage error and a 503, counted alike.
TEST_F(ServerMetricsProcessTest, StorageErrorsAreCountedByKind) {
    Start({"--max-db-bytes", std::to_string(128 * 1024)});
    Session a = SignIn(*server, *client, "e5");
    int refused = 0;
    for (int64_t sequence = 1; sequence < 100 && refused < 3; ++sequence) {
        Json body{{"objects", {{"Part" + std::to_string(sequence), Json{{"fill", std::string(8192, 'f')}}.dump()}}},
                  {"playerData", Json::object()},
                  {"sequence", sequence}};
        int status = Call(*client, "POST", "/v1/players/" + a.playerId + "/snapshot", body.dump(), a.token).status;
        if (status == 503)
            ++refused;
        else
            EXPECT_EQ(status, 200);
    }
    ASSERT_EQ(refused, 3);
    Scrape s = Metrics();
    EXPECT_EQ(s["idle_rpg_server_errors_total{kind=\"storage\"}"], 3);
    EXPECT_EQ(s["idle_rpg_server_errors_total{kind=\"internal\"}"], 0);
    EXPECT_EQ(s[Requests("POST", "/v1/players/{id}/snapshot", 503)], 3);
}

TEST_F(ServerMetricsProcessTest, MetricsOffAnswersNotFound) {
    Start({"--metrics", "off"});
    Answer a = Call(*client, "GET", "/metrics");
    EXPECT_EQ(a.status, 404);
    EXPECT_NE(a.Message().find("/metrics"), std::string::npos) << a.Message();
    EXPECT_EQ(Call(*client, "GET", "/v1/time").status, 200);
}

} // namespace
