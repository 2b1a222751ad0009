#include "platform/Backend/HttpBackend.h"

#include "platform/Backend/HttpTransport.h"
#include "platform/Backend/MailJson.h"
#include "platform/Backend/RequestQueue.h"
#include "platform/GameServices/DeviceCredential.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace Platform {

namespace {

using Json = nlohmann::json;

// A failed request: `transient` ones are worth trying again.
struct HttpFailure : std::runtime_error {
    HttpFailure(const std::string& what, int status, bool transient)
        : std::runtime_error(what), Status(status), Transient(transient) {}
    // 0 when no HTTP answer came at all.
    int Status;
    bool Transient;
};

// Starts from an explicit object, so an empty map is sent as {} and not as null.
Json TextsJson(const std::map<std::string, std::string>& texts) {
    Json out = Json::object();
    for (const auto& [k, v] : texts) out[k] = v;
    return out;
}

// Values that are not text are kept as their JSON, so a number 5 comes back as the text "5". A
// missing or non-object field throws, so an incomplete answer is not taken for an empty map.
std::map<std::string, std::string> TextsOf(const Json& json, const char* field) {
    std::map<std::string, std::string> out;
    if (!json.contains(field) || !json[field].is_object())
        throw std::runtime_error(std::string("the server's answer has no \"") + field + "\" object");
    for (const auto& [k, v] : json[field].items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    return out;
}

} // namespace

struct HttpBackend::Worker {
    const Options& options;
    std::unique_ptr<HttpTransport> transport;
    std::string playerId;
    std::string token;
    std::chrono::steady_clock::time_point renewAt;
    Json signIn; // the last sign-in's body, kept for the run (null after a sign-out)

    void TakeSession(const Json& answer) {
        token = answer.value("sessionToken", "");
        // A missing lifetime counts as 0, which makes the session due for renewal at the next
        // player request.
        auto lifetime = std::chrono::seconds(answer.value("sessionLifetimeSeconds", int64_t(0)));
        // Half the lifetime is kept as a margin: a 3600-second session is renewed by the first
        // player request made after 1800 seconds.
        renewAt = std::chrono::steady_clock::now() + lifetime / 2;
    }

    // A renewal that fails leaves the session as it is: it may still have time, and the request
    // that follows says what is wrong.
    void RenewSessionWhenDue() {
        if (token.empty() || std::chrono::steady_clock::now() < renewAt) return;
        try {
            // A single attempt, so a server in trouble does not hold up the waiting request with a
            // whole series of retries. It still carries the old token.
            Json answer = Once("POST", "/v1/players/" + playerId + "/session", nullptr);
            // An answer without a token must not reach TakeSession(), which would blank the token
            // still in use.
            if (answer.value("sessionToken", "").empty()) return;
            TakeSession(answer);
        } catch (const std::exception&) {}
    }

    const std::string& Player() const {
        if (playerId.empty()) throw std::runtime_error("not signed in");
        return playerId;
    }

    // One attempt. Throws HttpFailure.
    Json Once(const std::string& method, const std::string& path, const Json* body) {
        if (!transport) transport = HttpTransport::Open({options.Url, options.Timeout, options.CaFile});
        HttpTransport::Headers headers;
        if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
        HttpTransport::Reply res = transport->Send(method, path, headers, body ? body->dump() : "{}");
        if (res.Status == 0)
            throw HttpFailure("the server " + options.Url + " does not answer (" + res.Failure + ")", 0, true);
        Json answer = Json::parse(res.Body, nullptr, false);
        if (res.Status != 200) {
            std::string message = "HTTP " + std::to_string(res.Status);
            if (!answer.is_discarded() && answer.contains("error") && answer["error"].is_object())
                message = answer["error"].value("message", message);
            bool transient = res.Status >= 500 || res.Status == 429 || res.Status == 408;
            throw HttpFailure(message, res.Status, transient);
        }
        if (answer.is_discarded() || !answer.is_object())
            throw HttpFailure("the server's answer is not a JSON object", res.Status, false);
        return answer;
    }

    // A player request whose session the server refused (revoked by a renewal whose answer was
    // lost, or signed with a key the server no longer has) signs in again once and is sent again.
    Json Call(const std::string& method, const std::string& path, const Json* body = nullptr, int* attempts = nullptr) {
        try {
            return Retried(method, path, body, attempts);
        } catch (const HttpFailure& e) {
            if (e.Status != 401 || signIn.is_null() || path.rfind("/v1/players/", 0) != 0) throw;
        }
        Json answer = Retried("POST", "/v1/login", &signIn);
        if (answer.value("playerId", "") != playerId || answer.value("sessionToken", "").empty())
            throw HttpFailure("signing in again reached another player", 401, false);
        TakeSession(answer);
        return Retried(method, path, body, attempts);
    }

    // With bounded retries and a growing pause for transient faults. `attempts` tells how many were made.
    Json Retried(const std::string& method, const std::string& path, const Json* body, int* attempts = nullptr) {
        auto delay = options.FirstRetryDelay;
        for (int attempt = 1;; ++attempt) {
            if (attempts) *attempts = attempt;
            try {
                return Once(method, path, body);
            } catch (const HttpFailure& e) {
                if (!e.Transient || attempt >= options.MaxAttempts) throw;
            }
            std::this_thread::sleep_for(delay);
            delay = std::min(delay * 2, options.MaxRetryDelay);
        }
    }

    std::string PlayerPath(const std::string& what) {
        // Checked first, since the renewal builds its own path from the player id.
        const std::string& player = Player();
        RenewSessionWhenDue();
        return "/v1/players/" + player + what;
    }
};

HttpBackend::HttpBackend(MainLoop& loop, Options options) : _loop(loop), _options(std::move(options)) {
    _worker = std::make_unique<Worker>(Worker{_options, nullptr, {}, {}, {}, nullptr});
    _queue = std::make_unique<RequestQueue>(_loop);
}

// The queue goes first, because its jobs reach _worker through this object.
HttpBackend::~HttpBackend() { _queue.reset(); }

void HttpBackend::GetServerTime(std::function<void(ServerTime)> done, ErrorCallback error) {
    _queue->Submit<ServerTime>(
        [this] {
            Json answer = _worker->Call("GET", "/v1/time");
            if (!answer.contains("time") || !answer["time"].is_number_integer())
                throw std::runtime_error("the server's time does not read");
            return ServerTime(std::chrono::milliseconds(answer["time"].get<int64_t>()));
        },
        [done = std::move(done)](const ServerTime& t) {
            if (done) done(t);
        },
        std::move(error));
}

void HttpBackend::LoginWithServerAuthCode(const std::string& titleId, const std::string& code, bool createAccount,
                                          std::function<void(const LoginResult&)> done, ErrorCallback error) {
    _queue->Submit<LoginResult>(
        [this, titleId, code, createAccount] {
            // The server signs in device accounts it issued; the stand-in hands one over as its code.
            auto device = DeviceCredential::FromCode(code);
            if (!device) throw std::runtime_error("the server signs in device accounts only, and none was given");
            Json body{{"titleId", titleId},
                      {"deviceId", device->Id},
                      {"deviceSecret", device->Secret},
                      {"createAccount", createAccount}};
            Json answer = _worker->Call("POST", "/v1/login", &body);
            LoginResult result;
            result.PlayerId = answer.value("playerId", "");
            result.NewlyCreated = answer.value("newlyCreated", false);
            if (answer.contains("entity") && answer["entity"].is_object())
                result.Entity = {answer["entity"].value("id", ""), answer["entity"].value("type", "")};
            if (result.PlayerId.empty() || answer.value("sessionToken", "").empty())
                throw std::runtime_error("the server's sign-in answer has no player or session");
            _worker->playerId = result.PlayerId;
            _worker->TakeSession(answer);
            _worker->signIn = body;
            return result;
        },
        std::move(done), std::move(error));
}

void HttpBackend::RegisterDevice(std::function<void(const DeviceCredential&)> done, ErrorCallback error) {
    _queue->Submit<DeviceCredential>(
        [this] {
            // Tried again like any request: an attempt whose answer was lost leaves a device
            // account nobody signs in with, which has no player.
            Json answer = _worker->Call("POST", "/v1/devices", nullptr);
            DeviceCredential device{answer.value("deviceId", ""), answer.value("deviceSecret", "")};
            if (!device.WellFormed()) throw std::runtime_error("the server's device account does not read");
            return device;
        },
        std::move(done), std::move(error));
}

void HttpBackend::SignOut(DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone(
        [this] {
            if (_worker->playerId.empty()) return;
            // Once: at the end of a run nobody waits for a server that does not answer.
            _worker->Once("POST", "/v1/players/" + _worker->playerId + "/signout", nullptr);
            _worker->playerId.clear();
            _worker->token.clear();
            _worker->signIn = nullptr;
        },
        std::move(done), std::move(error));
}

void HttpBackend::GetEntityObjects(std::function<void(const EntityObjectsResult&)> done, ErrorCallback error) {
    _queue->Submit<EntityObjectsResult>(
        [this] {
            Json answer = _worker->Call("GET", _worker->PlayerPath("/objects"));
            EntityObjectsResult result;
            result.Objects = TextsOf(answer, "objects");
            // An answer without a sequence reads as 0, the value for no snapshot yet.
            result.SaveSequence = answer.value("saveSequence", int64_t(0));
            return result;
        },
        std::move(done), std::move(error));
}

void HttpBackend::SetEntityObjects(const std::map<std::string, std::string>& objects, DoneCallback done,
                                   ErrorCallback error) {
    // The job holds its own copy of the map, as the caller's may be gone when it runs.
    _queue->SubmitDone(
        [this, objects] {
            Json body{{"objects", TextsJson(objects)}};
            _worker->Call("POST", _worker->PlayerPath("/objects"), &body);
        },
        std::move(done), std::move(error));
}

void HttpBackend::GetPlayerData(std::function<void(const PlayerDataMap&)> done, ErrorCallback error) {
    _queue->Submit<PlayerDataMap>(
        [this] { return TextsOf(_worker->Call("GET", _worker->PlayerPath("/data")), "data"); }, std::move(done),
        std::move(error));
}

void HttpBackend::UpdatePlayerData(const PlayerDataMap& data, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone(
        [this, data] {
            Json body{{"data", TextsJson(data)}};
            _worker->Call("POST", _worker->PlayerPath("/data"), &body);
        },
        std::move(done), std::move(error));
}

void HttpBackend::WriteSnapshot(const SnapshotWrite& write, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone(
        [this, write] {
            Json body{{"objects", TextsJson(write.Objects)},
                      {"playerData", TextsJson(write.PlayerData)},
                      {"sequence", write.Sequence}};
            // Lets the handler below tell a 409 on a retry from one on the first try, which is a
            // real refusal.
            int attempts = 0;
            try {
                _worker->Call("POST", _worker->PlayerPath("/snapshot"), &body, &attempts);
            } catch (const HttpFailure& e) {
                // An attempt that timed out may still have landed: then the stored sequence is ours.
                if (e.Status != 409 || attempts < 2) throw;
                // Say sequence 7 lands but its answer is lost: the retry gets 409, the stored
                // sequence reads 7, and the save counts as done. A stored 8 belongs to another
                // save, so the 409 is passed on. If this read itself fails, its error is reported
                // instead.
                Json stored = _worker->Call("GET", _worker->PlayerPath("/objects"));
                if (stored.value("saveSequence", int64_t(0)) != write.Sequence) throw;
            }
        },
        std::move(done), std::move(error));
}

void HttpBackend::GetTitleData(std::function<void(const TitleDataResult&)> done, ErrorCallback error) {
    _queue->Submit<TitleDataResult>(
        [this] {
            Json answer = _worker->Call("GET", "/v1/title-data");
            TitleDataResult result;
            // Without a "data" object Data stays unset, which stands for a title that has none;
            // calling TextsOf() untested would throw.
            if (answer.contains("data") && answer["data"].is_object()) result.Data = TextsOf(answer, "data");
            return result;
        },
        std::move(done), std::move(error));
}

void HttpBackend::ExecuteCloudFunction(const std::string& name, const std::string& parameterJson, bool generateEvent,
                                       std::function<void(const CloudFunctionResult&)> done, ErrorCallback error) {
    _queue->Submit<CloudFunctionResult>(
        [this, name, parameterJson, generateEvent] {
            // Parsed here so that bad parameters fail before any request, and so that they nest in
            // the body as JSON, not as quoted text.
            Json params = Json::parse(parameterJson, nullptr, false);
            if (params.is_discarded() || !params.is_object())
                throw std::runtime_error("the parameters of " + name + " are not a JSON object");
            Json body{{"parameters", params}, {"generatePlayStreamEvent", generateEvent}};
            Json answer = _worker->Call("POST", _worker->PlayerPath("/functions/" + name), &body);
            CloudFunctionResult result;
            result.FunctionName = answer.value("functionName", name);
            result.ExecutionTimeMilliseconds = answer.value("executionTimeMilliseconds", int64_t(0));
            result.ResultTooLarge = answer.value("resultTooLarge", false);
            // ResultJson stays empty when the result is flagged as too large or is absent.
            if (!result.ResultTooLarge && answer.contains("result")) result.ResultJson = answer["result"].dump();
            return result;
        },
        std::move(done), std::move(error));
}

void HttpBackend::ListMail(std::function<void(const MailList&)> done, ErrorCallback error) {
    _queue->Submit<MailList>(
        [this] {
            Json answer = _worker->Call("GET", _worker->PlayerPath("/mail"));
            return MailJson::ReadList(answer.dump(), "the server's mail list");
        },
        std::move(done), std::move(error));
}

void HttpBackend::ClaimMail(const std::vector<int64_t>& ids, std::function<void(const MailList&)> done,
                            ErrorCallback error) {
    _queue->Submit<MailList>(
        [this, ids] {
            // Claims are idempotent: the retries after a timeout may repeat one that landed.
            Json body{{"mailIds", ids}};
            Json answer = _worker->Call("POST", _worker->PlayerPath("/mail/claim"), &body);
            return MailJson::ReadList(answer.dump(), "the server's claim answer");
        },
        std::move(done), std::move(error));
}

void HttpBackend::MarkMailRead(const std::vector<int64_t>& ids, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone(
        [this, ids] {
            Json body{{"mailIds", ids}};
            _worker->Call("POST", _worker->PlayerPath("/mail/read"), &body);
        },
        std::move(done), std::move(error));
}

} // namespace Platform
