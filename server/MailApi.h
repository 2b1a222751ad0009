#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}
namespace Platform {
class BackendLogic;
}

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
    // {"mailIds": [whole numbers]}; throws BadBody naming what is wrong.
    static std::vector<int64_t> Ids(const nlohmann::json& body);
};

} // namespace Server
