// The request reader: the same answer whether bytes come at once or one by one, the limits held
// while the bytes arrive, requests sent back to back read in turn.
#include "server/RequestReader.h"

#include <gtest/gtest.h>

namespace {

using Server::HttpLimits;
using Server::RequestReader;
using State = RequestReader::State;

HttpLimits Small() {
    HttpLimits limits;
    limits.MaxHeaderCount = 4;
    limits.MaxHeaderBytes = 256;
    limits.MaxBodyBytes = 16;
    return limits;
}

struct Case {
    const char* what;
    std::string bytes;
    State state;
    int status = 0; // of a refusal
    std::string path = {}, body = {};
};

const std::string Get = "GET /v1/time HTTP/1.1\r\nHost: x\r\n";

std::vector<Case> Cases() {
    return {
        {"a GET", Get + "\r\n", State::Complete, 0, "/v1/time"},
        {"a POST with its body", "POST /a%2Fb?q=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello",
         State::Complete, 0, "/a/b", "hello"},
        {"empty lines before the request", "\r\n\r\n" + Get + "\r\n", State::Complete, 0, "/v1/time"},
        {"half a head", Get, State::Incomplete},
        {"half a body", "POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhel", State::Incomplete},
        {"four headers", Get + "A: 1\r\nB: 2\r\nC: 3\r\n\r\n", State::Complete, 0, "/v1/time"},
        {"five headers", Get + "A: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\n\r\n", State::Refused, 431},
        {"a head over its bytes, unfinished", Get + "X: " + std::string(300, 'x'), State::Refused, 431},
        {"a head over its bytes", Get + "X: " + std::string(300, 'x') + "\r\n\r\n", State::Refused, 431},
        {"a body over the cap", "POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 17\r\n\r\n", State::Refused, 413},
        {"differing lengths", Get + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", State::Refused, 400},
        {"a negative length", Get + "Content-Length: -1\r\n\r\n", State::Refused, 400},
        {"a length past 64 bits", Get + "Content-Length: 99999999999999999999\r\n\r\n", State::Refused, 400},
        {"a gzip body", Get + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", State::Refused, 415},
        {"an identity coding", Get + "Content-Encoding: Identity\r\n\r\n", State::Complete, 0, "/v1/time"},
        {"a chunked body", Get + "Transfer-Encoding: chunked\r\n\r\n", State::Refused, 411},
        {"no Host", "GET / HTTP/1.1\r\n\r\n", State::Refused, 400},
        {"HTTP/1.0 without Host", "GET / HTTP/1.0\r\n\r\n", State::Complete, 0, "/"},
        {"HTTP/2.0", "GET / HTTP/2.0\r\nHost: x\r\n\r\n", State::Refused, 505},
        {"a target that is no path", "GET * HTTP/1.1\r\nHost: x\r\n\r\n", State::Refused, 400},
        {"a bad percent escape", "GET /a%zz HTTP/1.1\r\nHost: x\r\n\r\n", State::Refused, 400},
        {"a header without a colon", Get + "Broken\r\n\r\n", State::Refused, 400},
        {"a space in a header name", Get + "Bad Name: 1\r\n\r\n", State::Refused, 400},
        {"a request line of two words", "GET /\r\nHost: x\r\n\r\n", State::Refused, 400},
    };
}

TEST(RequestReaderTest, EachRequestReadsAlikeWholeOrByteByByte) {
    HttpLimits limits = Small();
    for (const auto& c : Cases()) {
        for (bool byByte : {false, true}) {
            RequestReader reader(limits);
            State state = State::Incomplete;
            if (byByte) {
                for (char b : c.bytes)
                    if ((state = reader.Feed(&b, 1)) != State::Incomplete) break;
            } else {
                state = reader.Feed(c.bytes.data(), c.bytes.size());
            }
            const char* how = byByte ? " (byte by byte)" : "";
            ASSERT_EQ(state, c.state) << c.what << how;
            if (state == State::Refused) {
                EXPECT_EQ(reader.Refusal().Status, c.status) << c.what << how;
            }
            if (state == State::Complete) {
                httplib::Request req = reader.Take();
                EXPECT_EQ(req.path, c.path) << c.what << how;
                EXPECT_EQ(req.body, c.body) << c.what << how;
            }
        }
    }
}

TEST(RequestReaderTest, RequestsBackToBackAreReadInTurn) {
    HttpLimits limits = Small();
    RequestReader reader(limits);
    std::string two = "POST /one HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabcGET /two HTTP/1.1\r\nHost: x\r\n"
                      "Connection: close\r\n\r\n";
    ASSERT_EQ(reader.Feed(two.data(), two.size()), State::Complete);
    httplib::Request first = reader.Take();
    EXPECT_EQ(first.body, "abc");
    EXPECT_TRUE(reader.KeepAlive());
    ASSERT_EQ(reader.Parse(), State::Complete);
    EXPECT_EQ(reader.Take().path, "/two");
    EXPECT_FALSE(reader.KeepAlive()) << "Connection: close is kept to";
    EXPECT_FALSE(reader.HasBytes());
}

TEST(RequestReaderTest, AClientWaitingForContinueIsToldOnce) {
    HttpLimits limits = Small();
    RequestReader reader(limits);
    std::string head = "POST /a HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    EXPECT_EQ(reader.Feed(head.data(), head.size()), State::Incomplete);
    EXPECT_TRUE(reader.TakeContinue());
    EXPECT_FALSE(reader.TakeContinue());
    EXPECT_EQ(reader.Feed("ok", 2), State::Complete);
}

TEST(RequestReaderTest, HeadersAreRefusedAsTheyPassTheLimitNotAtTheirEnd) {
    HttpLimits limits = Small();
    RequestReader reader(limits);
    std::string line = "X: y\r\n";
    size_t fed = 0;
    State state = reader.Feed(Get.data(), Get.size());
    fed += Get.size();
    while (state == State::Incomplete && fed < 1'000'000) {
        state = reader.Feed(line.data(), line.size());
        fed += line.size();
    }
    EXPECT_EQ(state, State::Refused);
    EXPECT_LE(fed, limits.MaxHeaderBytes + line.size()) << "the reader kept taking header bytes past its cap";
}

} // namespace
