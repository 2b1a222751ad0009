#pragma once

#include "server/ErrorLog.h"
#include "server/ServerMetrics.h"

#include "platform/Backend/BackendLogic.h"

#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib
namespace Platform {
class BackendClock;
}

namespace Server {

class AccessLog;
class StaticSite;
class StoragePool;

// The backend's operations as an HTTP/1.1 JSON API. The server issues device accounts; sign-in
// takes one's id and secret and answers a session token; every player route carries it
// ("Authorization: Bearer <token>") and acts only for the player the token names, while the
// device's session epoch in the store says it still stands. Refusals answer 400/401/403/404/409 with {"error": {...}}, a store
// that fails answers 503, so a client knows what to try again.
class HttpApi {
public:
    struct Settings {
        Platform::BackendLogic::Settings Logic;
        std::chrono::seconds SessionLifetime{24 * 3600};
        bool Metrics = true;       // serve GET /metrics
        std::string AccessLogPath; // empty: no access log
        std::string WebRoot;       // the browser build's site, served at / beside the API; empty: none
    };

    // Throws std::runtime_error when the access log cannot be opened or the site is no folder.
    HttpApi(StoragePool& pool, const Platform::BackendClock& clock, Settings settings);
    ~HttpApi();
    // Serves the routes from cpp-httplib (the HTTPS listener).
    void Mount(httplib::Server& server);
    // Answers one request read by HttpFrontEnd.
    void Dispatch(httplib::Request& req, httplib::Response& res);
    static std::string ErrorBody(int status, const std::string& message);
    // Counted whether or not GET /metrics serves them; the front end adds its connections.
    ServerMetrics& Metrics() { return *_metrics; }

private:
    using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;
    struct Route {
        std::string Method, Pattern;
        std::regex Regex;
        RouteHandler Handler;
    };
    void AddRoutes();
    // Errors of the store and the server's own: written once per kind and interval, with a count.
    void LogError(const httplib::Request& req, const std::exception& e, ServerMetrics::ErrorKind kind);
    // Runs route `index` (past the last: none), counted and timed from `start` (routing included).
    void Run(size_t index, const httplib::Request& req, httplib::Response& res,
             std::chrono::steady_clock::time_point start);
    static void Explain(const httplib::Request& req, httplib::Response& res);

    std::vector<Route> _routes;
    StoragePool& _pool;
    const Platform::BackendClock& _clock;
    Settings _settings;
    ErrorLog _errors;
    std::unique_ptr<ServerMetrics> _metrics;
    std::unique_ptr<AccessLog> _access;
    std::unique_ptr<StaticSite> _site;
};

} // namespace Server
