#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}
namespace Platform {
class BackendClock;
class BackendLogic;
struct MailDraft;
} // namespace Platform

namespace Server {

// The mailbox's player routes, under /v1/players/ID: GET mail (the list, newest first), POST
// mail/claim and mail/read with {"mailIds": [...]}. HttpApi wraps each like its other player routes
// (the session's player only, one BackendLogic call, refusals by kind).
class MailApi {
public:
    using Work = std::function<nlohmann::json(Platform::BackendLogic&, const httplib::Request&,
                                              const std::string& player)>;
    struct Route {
        const char* Method;
        const char* Path; // after /v1/players/ID
        Work Handler;
    };
    static std::vector<Route> PlayerRoutes();
    // POST /v1/operator/mail with "Authorization: Bearer <OperatorToken>": {"to": PLAYER} or
    // {"all": true}, "title", "text", "attachments": [{"kind", "id", "count"}], "startsAt" (ms,
    // default now), "expiresAt" (ms); answers {"mailId"}. Checked as the operator command checks.
    static std::vector<Route> OperatorRoutes(std::string signingKey, const Platform::BackendClock& clock);
    // The draft a send's body describes; throws BadBody naming the member.
    static Platform::MailDraft Draft(const nlohmann::json& body, int64_t nowMs);
    // {"mailIds": [whole numbers]}; throws BadBody naming what is wrong.
    static std::vector<int64_t> Ids(const nlohmann::json& body);
};

} // namespace Server
