#include "server/MailApi.h"

#include "server/JsonBody.h"

#include "platform/Backend/BackendLogic.h"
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

} // namespace Server
