#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Server {

// The server's counters, as Prometheus text (exposition format 0.0.4). Every count is an atomic
// of its own, fixed at start: the request path adds to them and takes no lock. Labels name route
// templates, never a player id or a token, so the text may be scraped without a session.
class ServerMetrics {
public:
    // Where an error answer came from: the kinds ErrorLog writes.
    enum class ErrorKind { Storage, Internal, Count };
    // Why a connection was closed unheard.
    enum class Refusal { TooManyConnections, TooManyFromAddress, Count };
    // What the database pool holds now, read when the text is made.
    struct Pool {
        size_t InUse = 0, Idle = 0;
    };

    // `routes`: "METHOD /template" for each route, in the order their indices are given.
    explicit ServerMetrics(std::vector<std::string> routes);

    // The index for a request no route took.
    size_t Unrouted() const { return _routes.size() - 1; }
    void Request(size_t route, int status, std::chrono::microseconds latency);
    void Error(ErrorKind kind);
    void Refused(Refusal why);
    void Opened();
    void Closed();
    size_t OpenConnections() const;

    std::string Render(const Pool* pool) const;

    // Latency buckets' upper bounds in µs (0.5 ms .. 2.5 s), +Inf after them.
    static constexpr std::array<int64_t, 12> BucketsUs = {500,   1000,   2500,   5000,   10000,   25000,
                                                          50000, 100000, 250000, 500000, 1000000, 2500000};
    // The statuses counted apart; any other counts as its class's last ("other").
    static constexpr std::array<int, 16> Statuses = {200, 400, 401, 403, 404, 408, 409, 411,
                                                     413, 415, 429, 431, 500, 503, 505, 0};

private:
    using Counter = std::atomic<uint64_t>;
    static size_t StatusIndex(int status);

    std::vector<std::string> _routes;                     // "METHOD /template", the last one "unrouted"
    std::unique_ptr<Counter[]> _requests;                 // route x status
    std::array<Counter, BucketsUs.size() + 1> _buckets{}; // per bucket, not cumulative
    Counter _latencySumUs{0}, _latencyCount{0};
    std::array<Counter, static_cast<size_t>(ErrorKind::Count)> _errors{};
    std::array<Counter, static_cast<size_t>(Refusal::Count)> _refused{};
    std::atomic<int64_t> _open{0};
};

} // namespace Server
