#pragma once

#include "platform/Backend/BackendLogic.h"

#include <chrono>
#include <string>

namespace httplib {
class Server;
}
namespace Platform {
class BackendClock;
}

namespace Server {

class StoragePool;

// The backend's operations as an HTTP/1.1 JSON API. Sign-in takes a one-time code and answers a
// session token; every player route carries it ("Authorization: Bearer <token>") and acts only for
// the player the token names. Refusals answer 400/401/403/404/409 with {"error": {...}}, a store
// that fails answers 503, so a client knows what to try again.
class HttpApi {
public:
    struct Settings {
        Platform::BackendLogic::Settings Logic;
        std::chrono::seconds SessionLifetime{24 * 3600};
    };

    HttpApi(StoragePool& pool, const Platform::BackendClock& clock, Settings settings);
    void Mount(httplib::Server& server);

private:
    StoragePool& _pool;
    const Platform::BackendClock& _clock;
    Settings _settings;
};

} // namespace Server
