#include "server/ServerMetrics.h"

#include <algorithm>
#include <cstdio>

namespace Server {

namespace {

const char* ErrorName(size_t kind) { return kind == 0 ? "storage" : "internal"; }
const char* RefusalName(size_t why) { return why == 0 ? "max_connections" : "max_connections_per_address"; }

// Whole microseconds as seconds: "%.6f" keeps every one, then the zeros behind them go.
std::string Seconds(int64_t us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(us) / 1e6);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

void Header(std::string& out, const char* name, const char* type, const char* help) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

} // namespace

ServerMetrics::ServerMetrics(std::vector<std::string> routes) : _routes(std::move(routes)) {
    _routes.push_back("unrouted");
    _requests = std::make_unique<Counter[]>(_routes.size() * Statuses.size());
}

size_t ServerMetrics::StatusIndex(int status) {
    auto it = std::find(Statuses.begin(), Statuses.end() - 1, status);
    return static_cast<size_t>(it - Statuses.begin());
}

void ServerMetrics::Request(size_t route, int status, std::chrono::microseconds latency) {
    route = std::min(route, Unrouted());
    _requests[route * Statuses.size() + StatusIndex(status)].fetch_add(1, std::memory_order_relaxed);
    int64_t us = std::max<int64_t>(latency.count(), 0);
    auto bucket = std::lower_bound(BucketsUs.begin(), BucketsUs.end(), us) - BucketsUs.begin();
    _buckets[static_cast<size_t>(bucket)].fetch_add(1, std::memory_order_relaxed);
    _latencySumUs.fetch_add(static_cast<uint64_t>(us), std::memory_order_relaxed);
    _latencyCount.fetch_add(1, std::memory_order_relaxed);
}

void ServerMetrics::Error(ErrorKind kind) {
    _errors[static_cast<size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
}

void ServerMetrics::Refused(Refusal why) { _refused[static_cast<size_t>(why)].fetch_add(1, std::memory_order_relaxed); }

void ServerMetrics::Opened() { _open.fetch_add(1, std::memory_order_relaxed); }

void ServerMetrics::Closed() { _open.fetch_sub(1, std::memory_order_relaxed); }

size_t ServerMetrics::OpenConnections() const {
    return static_cast<size_t>(std::max<int64_t>(_open.load(std::memory_order_relaxed), 0));
}

std::string ServerMetrics::Render(const Pool* pool) const {
    std::string out;
    Header(out, "idle_rpg_server_requests_total", "counter", "Requests answered, by route and status code.");
    for (size_t r = 0; r < _routes.size(); ++r) {
        auto space = _routes[r].find(' ');
        std::string method = space == std::string::npos ? "" : _routes[r].substr(0, space);
        std::string route = space == std::string::npos ? _routes[r] : _routes[r].substr(space + 1);
        for (size_t s = 0; s < Statuses.size(); ++s) {
            uint64_t n = _requests[r * Statuses.size() + s].load(std::memory_order_relaxed);
            if (n == 0) continue;
            std::string code = Statuses[s] == 0 ? "other" : std::to_string(Statuses[s]);
            out += "idle_rpg_server_requests_total{method=\"" + method + "\",route=\"" + route + "\",code=\"" + code +
                   "\"} " + std::to_string(n) + "\n";
        }
    }

    // _count is the buckets' total as read here, so it equals +Inf while requests finish meanwhile.
    Header(out, "idle_rpg_server_request_duration_seconds", "histogram",
           "Time from a request read whole to its answer made.");
    uint64_t cumulative = 0;
    for (size_t b = 0; b < _buckets.size(); ++b) {
        cumulative += _buckets[b].load(std::memory_order_relaxed);
        std::string le = b < BucketsUs.size() ? Seconds(BucketsUs[b]) : "+Inf";
        out +=
            "idle_rpg_server_request_duration_seconds_bucket{le=\"" + le + "\"} " + std::to_string(cumulative) + "\n";
    }
    out += "idle_rpg_server_request_duration_seconds_sum " +
           Seconds(static_cast<int64_t>(_latencySumUs.load(std::memory_order_relaxed))) + "\n";
    out += "idle_rpg_server_request_duration_seconds_count " + std::to_string(cumulative) + "\n";

    Header(out, "idle_rpg_server_errors_total", "counter", "Errors written to the error log, by kind.");
    for (size_t k = 0; k < _errors.size(); ++k)
        out += std::string("idle_rpg_server_errors_total{kind=\"") + ErrorName(k) + "\"} " +
               std::to_string(_errors[k].load(std::memory_order_relaxed)) + "\n";

    Header(out, "idle_rpg_server_open_connections", "gauge", "Client connections open now.");
    out += "idle_rpg_server_open_connections " + std::to_string(OpenConnections()) + "\n";
    Header(out, "idle_rpg_server_refused_connections_total", "counter",
           "Connections closed unheard at a connection cap, by cap.");
    for (size_t w = 0; w < _refused.size(); ++w)
        out += std::string("idle_rpg_server_refused_connections_total{reason=\"") + RefusalName(w) + "\"} " +
               std::to_string(_refused[w].load(std::memory_order_relaxed)) + "\n";

    if (pool) {
        Header(out, "idle_rpg_server_db_connections", "gauge", "Database connections of the pool, by state.");
        out += "idle_rpg_server_db_connections{state=\"in_use\"} " + std::to_string(pool->InUse) + "\n";
        out += "idle_rpg_server_db_connections{state=\"idle\"} " + std::to_string(pool->Idle) + "\n";
    }
    return out;
}

} // namespace Server
