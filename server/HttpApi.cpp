#include "server/HttpApi.h"

#include "server/AccessLog.h"
#include "server/JsonBody.h"
#include "server/MailApi.h"
#include "server/RequestReader.h"
#include "server/SessionToken.h"
#include "server/StaticSite.h"
#include "server/StoragePool.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/SqliteDatabase.h"

#include <cstdio>
#include <httplib.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace Server {

namespace {

using Json = nlohmann::json;
using Platform::BackendRefusal;

// A request without a valid session, or with one for another player.
struct Denied {
    int Status;
    std::string Message;
};

int64_t Ms(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    // dump throws on text that is not UTF-8; inside a route this reaches the std::exception
    // clause, whose Fail then sets the status again.
    res.set_content(body.dump(), "application/json");
}

void Fail(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(HttpApi::ErrorBody(status, message), "application/json");
}

int StatusOf(BackendRefusal::Kind kind) {
    switch (kind) {
    case BackendRefusal::Kind::BadRequest: return 400;
    case BackendRefusal::Kind::NotSignedIn: return 401;
    case BackendRefusal::Kind::Forbidden: return 403;
    case BackendRefusal::Kind::NotFound: return 404;
    case BackendRefusal::Kind::Stale: return 409;
    }
    // Reached by a value outside the cases above, so a kind added to the enum without a case here
    // would answer 400.
    return 400;
}

Json TextsJson(const std::map<std::string, std::string>& texts) {
    Json out = Json::object();
    for (const auto& [k, v] : texts) out[k] = v;
    return out;
}

} // namespace

HttpApi::HttpApi(StoragePool& pool, const Platform::BackendClock& clock, Settings settings)
    : _pool(pool),
      _clock(clock),
      _settings(std::move(settings)),
      _errors(std::chrono::seconds(10), [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {
    _errors.FlushInBackground();
    AddRoutes();
    // Labelled by the route's template: a player id in a label would make a series per player.
    std::vector<std::string> labels;
    for (const auto& r : _routes) {
        std::string label = r.Method + " " + r.Pattern;
        for (auto [group, name] : {std::pair{"([^/]+)", "{id}"}, std::pair{"([A-Za-z0-9_]+)", "{name}"}})
            if (auto at = label.find(group); at != std::string::npos)
                label.replace(at, std::string(group).size(), name);
        labels.push_back(label);
    }
    _metrics = std::make_unique<ServerMetrics>(std::move(labels));
    if (!_settings.AccessLogPath.empty())
        _access = std::make_unique<AccessLog>(_settings.AccessLogPath,
                                              [this](const std::string& line) { _errors.Report(line, line); });
    if (!_settings.WebRoot.empty()) _site = std::make_unique<StaticSite>(_settings.WebRoot);
}

HttpApi::~HttpApi() = default;

void HttpApi::LogError(const httplib::Request& req, const std::exception& e, ServerMetrics::ErrorKind kind) {
    _metrics->Error(kind);
    std::string what = e.what();
    _errors.Report("[error] " + what, "[error] " + req.method + " " + req.path + ": " + what);
}

std::string HttpApi::ErrorBody(int status, const std::string& message) {
    return Json{{"error", {{"status", status}, {"message", message}}}}.dump();
}

void HttpApi::AddRoutes() {
    using Request = httplib::Request;
    using Work = std::function<Json(Platform::BackendLogic&, const Request&, const SessionToken::Claims& session)>;

    // Runs one operation: the session checked (for player routes: signed, not expired, for this
    // player, not revoked in the store), the body read, a storage connection borrowed, every
    // failure turned into its status.
    auto handle = [this](bool playerRoute, Work work) {
        return [this, playerRoute, work](const Request& req, httplib::Response& res) {
            try {
                SessionToken::Claims session;
                if (playerRoute) {
                    std::string auth = req.get_header_value("Authorization");
                    if (auth.rfind("Bearer ", 0) != 0) throw Denied{401, "no session token: sign in first"};
                    auto verified = SessionToken::Verify(_settings.Logic.SigningKey, auth.substr(7), _clock.Now());
                    if (auto* refused = std::get_if<SessionToken::Refused>(&verified))
                        throw Denied{401, "the session token is refused (" + refused->Reason + "): sign in again"};
                    session = std::get<SessionToken::Claims>(verified);
                    if (req.matches.size() < 2 || req.matches[1].str() != session.PlayerId)
                        throw Denied{403, "this session belongs to another player"};
                }
                Json answer;
                {
                    // The connection goes back before the answer is written out (a SQLite
                    // server has one).
                    auto lease = _pool.Borrow();
                    Platform::BackendLogic logic(lease.Storage(), _clock, _settings.Logic);
                    if (playerRoute && !logic.SessionCurrent(session.DeviceId, session.Epoch))
                        throw Denied{401, "the session was renewed or signed out: sign in again"};
                    answer = work(logic, req, session);
                }
                Reply(res, 200, answer);
            } catch (const Denied& e) {
                Fail(res, e.Status, e.Message);
            } catch (const BadBody& e) {
                Fail(res, 400, e.what());
            } catch (const BackendRefusal& e) {
                Fail(res, StatusOf(e.GetKind()), e.what());
            } catch (const Platform::StorageError& e) {
                LogError(req, e, ServerMetrics::ErrorKind::Storage);
                res.set_header("Retry-After", "1");
                Fail(res, 503, "the store is unavailable; try again later");
            } catch (const std::exception& e) {
                LogError(req, e, ServerMetrics::ErrorKind::Internal);
                Fail(res, 500, "internal error");
            }
        };
    };
    // A session's answer: the token and when it ends.
    auto sessionJson = [this](const SessionToken::Claims& claims) {
        auto expires = _clock.Now() + _settings.SessionLifetime;
        return Json{{"sessionToken", SessionToken::Issue(_settings.Logic.SigningKey, claims, expires)},
                    {"sessionExpiresAt", Ms(expires)},
                    {"sessionLifetimeSeconds", _settings.SessionLifetime.count()}};
    };
    auto body = [](const Request& req) { return JsonBody::Parse(req.body); };
    auto route = [this](const char* method, const std::string& pattern, httplib::Server::Handler handler) {
        _routes.push_back({method, pattern, std::regex(pattern), std::move(handler)});
    };

    // Takes no storage connection: a load balancer's health check on it sees this server, not the
    // database every server shares (a server whose database is away answers 503 with Retry-After).
    route("GET", "/v1/time", [this](const Request&, httplib::Response& res) {
        Reply(res, 200, Json{{"time", Ms(_clock.Now())}});
    });

    // A new device account; only its hash is kept, so the answer is the one place the secret is.
    route("POST", "/v1/devices", handle(false, [](Platform::BackendLogic& logic, const Request&, const auto&) {
              auto device = logic.RegisterDevice();
              return Json{{"deviceId", device.Id}, {"deviceSecret", device.Secret}};
          }));

    route("POST", "/v1/login",
          handle(false, [body, sessionJson](Platform::BackendLogic& logic, const Request& req, const auto&) {
              Json in = body(req);
              if (in.contains("serverAuthCode") && !in.contains("deviceId"))
                  throw BadBody("this server signs in device accounts only: \"deviceId\" and \"deviceSecret\" "
                                "(POST /v1/devices makes one)");
              Platform::DeviceCredential device{JsonBody::Text(in, "deviceId"), JsonBody::Text(in, "deviceSecret")};
              auto login =
                  logic.LoginDevice(JsonBody::Text(in, "titleId"), device, JsonBody::Flag(in, "createAccount", false));
              const auto& result = login.Player;
              Json answer = sessionJson({result.PlayerId, device.Id, login.SessionEpoch});
              answer["playerId"] = result.PlayerId;
              answer["newlyCreated"] = result.NewlyCreated;
              answer["entity"] = {{"id", result.Entity.Id}, {"type", result.Entity.Type}};
              return answer;
          }));

    route("GET", "/v1/title-data", handle(false, [](Platform::BackendLogic& logic, const Request&, const auto&) {
              auto result = logic.GetTitleData();
              return Json{{"data", result.Data ? TextsJson(*result.Data) : Json(nullptr)}};
          }));

    const std::string player = "/v1/players/([^/]+)";
    // A session still valid gets a new one, so a game that plays for days never has to sign in
    // again; the one it renews is revoked.
    route("POST", player + "/session",
          handle(true, [sessionJson](Platform::BackendLogic& logic, const Request&, const SessionToken::Claims& s) {
              int64_t next = logic.RevokeSessions(s.DeviceId, s.Epoch);
              return sessionJson({s.PlayerId, s.DeviceId, next});
          }));
    // Every session of the device ends; signing in again makes a new one.
    route("POST", player + "/signout",
          handle(true, [](Platform::BackendLogic& logic, const Request&, const SessionToken::Claims& s) {
              logic.RevokeSessions(s.DeviceId, s.Epoch);
              return Json{{"ok", true}};
          }));
    route("GET", player + "/objects",
          handle(true, [](Platform::BackendLogic& logic, const Request&, const SessionToken::Claims& s) {
              auto result = logic.GetEntityObjects(s.PlayerId);
              return Json{{"objects", TextsJson(result.Objects)}, {"saveSequence", result.SaveSequence}};
          }));
    route("POST", player + "/objects",
          handle(true, [body](Platform::BackendLogic& logic, const Request& req, const SessionToken::Claims& s) {
              logic.SetEntityObjects(s.PlayerId, JsonBody::Texts(body(req), "objects", false));
              return Json{{"ok", true}};
          }));
    route("GET", player + "/data",
          handle(true, [](Platform::BackendLogic& logic, const Request&, const SessionToken::Claims& s) {
              return Json{{"data", TextsJson(logic.GetPlayerData(s.PlayerId))}};
          }));
    route("POST", player + "/data",
          handle(true, [body](Platform::BackendLogic& logic, const Request& req, const SessionToken::Claims& s) {
              logic.UpdatePlayerData(s.PlayerId, JsonBody::Texts(body(req), "data", false));
              return Json{{"ok", true}};
          }));
    route("POST", player + "/snapshot",
          handle(true, [body](Platform::BackendLogic& logic, const Request& req, const SessionToken::Claims& s) {
              Json in = body(req);
              Platform::SnapshotWrite write;
              write.Objects = JsonBody::Texts(in, "objects", true);
              write.PlayerData = JsonBody::Texts(in, "playerData", true);
              write.Sequence = JsonBody::Integer(in, "sequence");
              logic.WriteSnapshot(s.PlayerId, write);
              return Json{{"ok", true}};
          }));
    route("POST", player + "/functions/([A-Za-z0-9_]+)",
          handle(true, [body](Platform::BackendLogic& logic, const Request& req, const SessionToken::Claims& s) {
              Json in = body(req);
              Json params = in.contains("parameters") ? in["parameters"] : Json::object();
              if (!params.is_object()) throw BadBody("\"parameters\" must be an object");
              auto result = logic.ExecuteCloudFunction(s.PlayerId, req.matches[2].str(), params.dump());
              return Json{{"functionName", result.FunctionName},
                          {"executionTimeMilliseconds", result.ExecutionTimeMilliseconds},
                          {"result", result.ResultTooLarge ? Json(nullptr) : Json::parse(result.ResultJson)},
                          {"resultTooLarge", result.ResultTooLarge}};
          }));
    // The mailbox's routes act for a player id (the session's, or none for the operator's).
    auto mailWork = [](MailApi::Work work) {
        return [work](Platform::BackendLogic& logic, const Request& req, const SessionToken::Claims& s) {
            return work(logic, req, s.PlayerId);
        };
    };
    for (auto& mail : MailApi::PlayerRoutes())
        route(mail.Method, player + mail.Path, handle(true, mailWork(mail.Handler)));
    for (auto& mail : MailApi::OperatorRoutes(_settings.Logic.SigningKey, _clock))
        route(mail.Method, mail.Path, handle(false, mailWork(mail.Handler)));

    // For scraping: no session, and nothing in it names a player (see ServerMetrics).
    if (_settings.Metrics)
        route("GET", "/metrics", [this](const Request&, httplib::Response& res) {
            auto usage = _pool.Count();
            ServerMetrics::Pool pool{usage.InUse, usage.Idle};
            res.status = 200;
            res.set_content(_metrics->Render(&pool), "text/plain; version=0.0.4; charset=utf-8");
        });
}

// Whatever the routes did not answer (an unknown operation, a body over the limit) still gets a
// JSON error saying what happened.
void HttpApi::Explain(const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    std::string message = res.status == 404   ? "there is no operation " + req.method + " " + req.path
                          : res.status == 413 ? "the body is larger than this server takes"
                                              : "HTTP " + std::to_string(res.status);
    Fail(res, res.status, message);
}

void HttpApi::Run(size_t index, const httplib::Request& req, httplib::Response& res,
                  std::chrono::steady_clock::time_point start) {
    if (index < _routes.size()) {
        _routes[index].Handler(req, res);
    } else if (_site && req.path.rfind("/v1/", 0) != 0) {
        StaticSite::Answer page = _site->Serve(req.method, req.path, req.get_header_value("Accept-Encoding"),
                                               req.get_header_value("If-None-Match"));
        res.status = page.Status;
        for (auto& [name, value] : page.Headers) res.set_header(name, value);
        if (page.Status == 404)
            Fail(res, 404, "there is no file " + req.path);
        else
            res.body = std::move(page.Body);
    } else {
        res.status = 404;
        Explain(req, res);
    }
    auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    _metrics->Request(index, res.status, took);
    // The path only: a query, the headers (Authorization) and the body never reach the log.
    if (_access)
        _access->Add({std::chrono::system_clock::now(), req.remote_addr, req.method, req.path, res.status,
                      res.body.size(), took});
}

void HttpApi::Mount(httplib::Server& server) {
    for (size_t i = 0; i < _routes.size(); ++i) {
        auto handler = [this, i](const httplib::Request& req, httplib::Response& res) {
            Run(i, req, res, std::chrono::steady_clock::now());
        };
        if (_routes[i].Method == "GET") server.Get(_routes[i].Pattern, handler);
        if (_routes[i].Method == "POST") server.Post(_routes[i].Pattern, handler);
    }
    // The site's files: whatever GET no route took (cpp-httplib answers HEAD from GET handlers).
    if (_site)
        server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Run(_routes.size(), req, res, std::chrono::steady_clock::now());
        });
    // cpp-httplib inflates compressed bodies past its size cap, and takes the first of differing
    // Content-Lengths: both are refused before the body is read.
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        auto refused = RequestReader::CheckHeaders(req.headers, std::numeric_limits<size_t>::max());
        if (!refused) return httplib::Server::HandlerResponse::Unhandled;
        Fail(res, refused->Status, refused->Message);
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_error_handler([](const httplib::Request& req, httplib::Response& res) { Explain(req, res); });
}

void HttpApi::Dispatch(httplib::Request& req, httplib::Response& res) {
    auto start = std::chrono::steady_clock::now();
    size_t index = 0;
    while (index < _routes.size() &&
           (_routes[index].Method != req.method || !std::regex_match(req.path, req.matches, _routes[index].Regex)))
        ++index;
    Run(index, req, res, start);
}

} // namespace Server
