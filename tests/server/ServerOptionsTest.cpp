// The listener's limits from the command line: each option sets its own field, and a value out of
// its range is refused naming the option.
#include "server/ServerOptions.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Server::ServerOptions;

TEST(ServerOptionsTest, TheLimitsAreSetAndBounded) {
    struct Case {
        std::vector<std::string> args;
        std::function<int64_t(const ServerOptions&)> field;
        int64_t value; // -1: refused
    } cases[] = {
        {{}, [](const auto& o) { return o.RequestTimeoutSeconds; }, 15},
        {{"--request-timeout", "30"}, [](const auto& o) { return o.RequestTimeoutSeconds; }, 30},
        {{"--request-timeout", "0"}, [](const auto& o) { return o.RequestTimeoutSeconds; }, -1},
        {{}, [](const auto& o) { return o.MaxHeaders; }, 64},
        {{"--max-headers", "100"}, [](const auto& o) { return o.MaxHeaders; }, 100},
        {{"--max-headers", "7"}, [](const auto& o) { return o.MaxHeaders; }, -1},
        {{"--max-header-bytes", "4096"}, [](const auto& o) { return o.MaxHeaderBytes; }, 4096},
        {{"--max-header-bytes", "512"}, [](const auto& o) { return o.MaxHeaderBytes; }, -1},
        {{}, [](const auto& o) { return o.MaxConnections; }, 1024},
        {{"--max-connections", "5000"}, [](const auto& o) { return o.MaxConnections; }, 5000},
        {{"--max-connections", "0"}, [](const auto& o) { return o.MaxConnections; }, -1},
        {{}, [](const auto& o) { return o.MaxConnectionsPerAddress; }, 64},
        {{"--max-connections-per-address", "0"}, [](const auto& o) { return o.MaxConnectionsPerAddress; }, 0},
        {{"--max-connections-per-address", "-1"}, [](const auto& o) { return o.MaxConnectionsPerAddress; }, -1},
        {{}, [](const auto& o) { return int64_t(o.Metrics); }, 1},
        {{"--metrics", "off"}, [](const auto& o) { return int64_t(o.Metrics); }, 0},
        {{"--metrics", "on"}, [](const auto& o) { return int64_t(o.Metrics); }, 1},
        {{"--metrics", "no"}, [](const auto& o) { return int64_t(o.Metrics); }, -1},
    };
    for (const auto& c : cases) {
        std::string shown = c.args.empty() ? "(defaults)" : c.args[0] + " " + c.args[1];
        if (c.value < 0) {
            try {
                ServerOptions::Parse(c.args, "");
                ADD_FAILURE() << shown << " was taken";
            } catch (const Server::ServerOptionsError& e) {
                EXPECT_NE(std::string(e.what()).find(c.args[0]), std::string::npos) << shown << ": " << e.what();
            }
            continue;
        }
        EXPECT_EQ(c.field(ServerOptions::Parse(c.args, "")), c.value) << shown;
    }
}

} // namespace
