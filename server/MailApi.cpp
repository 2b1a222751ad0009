#include "server/MailApi.h"

#include "server/JsonBody.h"
#include "server/OperatorToken.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Backend/BackendLogic.h"
#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/MailJson.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Server {

using Json = nlohmann::json;

std::vector<int64_t> MailApi::Ids(const Json& body) {
    auto it = body.find("mailIds");
    if (it == body.end()) throw BadBody("\"mailIds\" is missing");
    if (!it->is_array()) throw BadBody("\"mailIds\" must be a list of mail ids");
    std::vector<int64_t> ids;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& v = (*it)[i];
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)))
            throw BadBody("\"mailIds\"[" + std::to_string(i) + "] is not a mail id");
        ids.push_back(v.get<int64_t>());
    }
    return ids;
}

std::vector<MailApi::Route> MailApi::PlayerRoutes() {
    return {
        {"GET", "/mail",
         [](Platform::BackendLogic& logic, const httplib::Request&, const std::string& id) {
             return Json::parse(Platform::MailJson::List(logic.ListMail(id)));
         }},
        {"POST", "/mail/claim",
         [](Platform::BackendLogic& logic, const httplib::Request& req, const std::string& id) {
             return Json::parse(Platform::MailJson::List(logic.ClaimMail(id, Ids(JsonBody::Parse(req.body)))));
         }},
        {"POST", "/mail/read",
         [](Platform::BackendLogic& logic, const httplib::Request& req, const std::string& id) {
             logic.MarkMailRead(id, Ids(JsonBody::Parse(req.body)));
             return Json{{"ok", true}};
         }},
    };
}

Platform::MailDraft MailApi::Draft(const Json& body, int64_t nowMs) {
    Platform::MailDraft d;
    const bool all = JsonBody::Flag(body, "all", false);
    if (body.contains("to")) d.ToPlayer = JsonBody::Text(body, "to");
    if (all == !d.ToPlayer.empty()) throw BadBody("say who gets the mail: \"to\" a player or \"all\": true, one of them");
    d.Title = JsonBody::Text(body, "title");
    if (body.contains("text")) d.Text = JsonBody::Text(body, "text");
    d.StartsMs = body.contains("startsAt") ? JsonBody::Integer(body, "startsAt") : nowMs;
    d.ExpiresMs = JsonBody::Integer(body, "expiresAt");
    if (auto it = body.find("attachments"); it != body.end()) {
        if (!it->is_array()) throw BadBody("\"attachments\" must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& a = (*it)[i];
            const std::string at = "\"attachments\"[" + std::to_string(i) + "]";
            if (!a.is_object()) throw BadBody(at + " must be an object");
            try {
                d.Attachments.push_back({JsonBody::Text(a, "kind"), a.contains("id") ? JsonBody::Integer(a, "id") : 0,
                                         JsonBody::Integer(a, "count")});
            } catch (const BadBody& e) {
                throw BadBody(at + ": " + e.what());
            }
        }
    }
    return d;
}

std::vector<MailApi::Route> MailApi::OperatorRoutes(std::string signingKey, const Platform::BackendClock& clock) {
    return {
        {"POST", "/v1/operator/mail",
         [signingKey = std::move(signingKey), &clock](Platform::BackendLogic& logic, const httplib::Request& req,
                                                      const std::string&) {
             std::string auth = req.get_header_value("Authorization");
             std::string refused = auth.rfind("Bearer ", 0) == 0
                                       ? OperatorToken::Refusal(signingKey, auth.substr(7), clock.Now())
                                       : "none given";
             if (!refused.empty())
                 throw Platform::BackendRefusal(Platform::BackendRefusal::Kind::NotSignedIn,
                                                "the operator token is refused (" + refused + ")");
             auto now = std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now().time_since_epoch());
             return Json{{"mailId", logic.SendMail(Draft(JsonBody::Parse(req.body), now.count()))}};
         }},
    };
}

} // namespace Server
