// Errors alike are written once per interval, then counted.
#include "server/ErrorLog.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Server::ErrorLog;
using std::chrono::seconds;

struct ErrorLogTest : ::testing::Test {
    std::vector<std::string> lines;
    ErrorLog log{seconds(10), [this](const std::string& line) { lines.push_back(line); }};
    ErrorLog::Clock::time_point t0 = ErrorLog::Clock::now();
};

TEST_F(ErrorLogTest, RepeatsAreCountedAndWrittenWhenTheIntervalEnds) {
    log.Report("store down", "POST /a: store down", t0);
    for (int i = 0; i < 3; ++i) log.Report("store down", "POST /b: store down", t0 + seconds(1));
    log.Report("disk full", "POST /c: disk full", t0 + seconds(2));
    EXPECT_EQ(lines, (std::vector<std::string>{"POST /a: store down", "POST /c: disk full"}));
    log.Flush(t0 + seconds(9));
    EXPECT_EQ(lines.size(), 2u) << "a count written before its interval ended";
    log.Flush(t0 + seconds(10));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "store down (3 more like it in 10 s)");
    // The next interval starts with the next error, written in full.
    log.Report("store down", "GET /d: store down", t0 + seconds(11));
    EXPECT_EQ(lines.back(), "GET /d: store down");
}

TEST_F(ErrorLogTest, AnErrorAfterTheIntervalWritesTheCountFirstWithoutAFlush) {
    log.Report("store down", "first", t0);
    log.Report("store down", "second", t0 + seconds(1));
    log.Report("store down", "third", t0 + seconds(12));
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "store down (1 more like it before this)", "third"}));
}

TEST_F(ErrorLogTest, KindsPastTheCapAreStillWritten) {
    for (int i = 0; i < 300; ++i) log.Report("kind " + std::to_string(i), "line " + std::to_string(i), t0);
    EXPECT_EQ(lines.size(), 300u);
}

} // namespace
