#include "server/ServerApp.h"

#include "server/HttpApi.h"
#include "server/HttpFrontEnd.h"
#include "server/ItemCatalogue.h"
#include "server/PostgresStorage.h"
#include "server/StoragePool.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Backend/BackendLogic.h"
#include "platform/Backend/SqliteDatabase.h"
#include "platform/Backend/SqliteStorage.h"
#include "platform/Core/AtomicFile.h"
#include "platform/GameServices/ServerAuthCode.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>

namespace Server {

namespace {

StoragePool::Factory FactoryFor(const ServerOptions& o) {
    if (o.IsPostgres()) return [uri = o.Db] { return std::make_unique<PostgresStorage>(uri); };
    Platform::SqliteStorage::Options sqlite;
    sqlite.Path = o.Db;
    // One connection serves the process, in exclusive locking mode: no shared-memory file is
    // mapped (a file that cannot grow is an error, not SIGBUS), and a second server on the file
    // is refused at start. Several servers share a PostgreSQL database, never a SQLite file.
    // Only another process waits on the lock, and it will not get it: it is told soon.
    sqlite.BusyTimeoutMs = 2000;
    sqlite.MaxBytes = o.MaxDbBytes;
    sqlite.Exclusive = true;
    sqlite.WatchFile = true;
    return [sqlite] { return std::make_unique<Platform::SqliteStorage>(sqlite); };
}

std::string SigningKey(const ServerOptions& o) {
    if (!o.Key.empty()) {
        if (o.Key.size() < 32 || o.Key.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::runtime_error("IDLE_RPG_SERVER_KEY is not a hex key of at least 16 bytes");
        return o.Key;
    }
    // The key signs every session: one in a game's data folder is a key that game's owner holds
    // (an earlier setup put the server on the game's own signin.key).
    namespace fs = std::filesystem;
    fs::path folder = fs::absolute(o.KeyFile).parent_path();
    for (const char* gameFile : {"account.json", "device.json", "backend.db"}) {
        std::error_code ec;
        if (fs::exists(folder / gameFile, ec))
            throw std::runtime_error("the key file " + o.KeyFile + " is in a game's data folder (beside its " +
                                     gameFile + "): give the server a key of its own, outside it");
    }
    return Platform::LoadOrCreateSigningKey(o.KeyFile);
}

void PublishTitleData(const ServerOptions& o, Platform::BackendLogic& logic) {
    if (o.TitleDataFile.empty()) return;
    auto text = Platform::AtomicFile::Read(o.TitleDataFile);
    if (!text) throw std::runtime_error("the title data file " + o.TitleDataFile + " cannot be read");
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error("the title data file " + o.TitleDataFile + " is not a JSON object");
    for (const auto& [key, value] : json.items()) {
        try {
            logic.PublishTitleData(key, value.is_string() ? value.get<std::string>() : value.dump());
        } catch (const std::exception& e) {
            throw std::runtime_error(o.TitleDataFile + ": \"" + key + "\": " + e.what());
        }
    }
}

// cpp-httplib listens with a backlog of 5, fixed when the library was built: under a burst of
// connections the rest are dropped and their clients wait seconds for the SYN to be sent again.
// Listening again on the same socket only widens its queue.
void WidenBacklog(int port) {
    for (int fd = 0; fd < 1024; ++fd) {
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        int bound = address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                                  : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
}

std::string EngineName(const ServerOptions& o) { return o.IsPostgres() ? "PostgreSQL" : "SQLite " + o.Db; }

// Answers stop signals: taken by one thread that runs `stop`; the others never see them.
class Stopper {
public:
    Stopper(sigset_t signals, std::function<void()> stop)
        : _thread([signals, stop = std::move(stop)] {
              int signal = 0;
              sigwait(&signals, &signal);
              stop();
          }) {}
    ~Stopper() {
        // The server may have stopped by itself; wake the waiting thread so it can end.
        pthread_kill(_thread.native_handle(), SIGTERM);
        _thread.join();
    }

private:
    std::thread _thread;
};

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

bool Announce(const ServerOptions& o, int port) {
    if (!o.PortFile.empty()) {
        std::string error;
        if (!Platform::AtomicFile::Write(o.PortFile, std::to_string(port) + "\n", &error)) {
            std::fprintf(stderr, "idle-rpg-server: %s\n", error.c_str());
            return false;
        }
    }
    std::fprintf(stderr, "idle-rpg-server: listening on %s://%s:%d (%s)\n", o.CertFile.empty() ? "http" : "https",
                 o.Host.c_str(), port, EngineName(o).c_str());
    return true;
}

HttpLimits LimitsOf(const ServerOptions& o) {
    HttpLimits limits;
    limits.MaxHeaderCount = static_cast<size_t>(o.MaxHeaders);
    limits.MaxHeaderBytes = static_cast<size_t>(o.MaxHeaderBytes);
    limits.MaxBodyBytes = static_cast<size_t>(o.MaxBodyBytes);
    limits.RequestDeadline = std::chrono::seconds(o.RequestTimeoutSeconds);
    limits.ReadTimeout = std::chrono::seconds(o.ReadTimeoutSeconds);
    limits.MaxConnections = static_cast<size_t>(o.MaxConnections);
    limits.MaxConnectionsPerAddress = static_cast<size_t>(o.MaxConnectionsPerAddress);
    return limits;
}

int ServePlain(const ServerOptions& o, HttpApi& api) {
    HttpFrontEnd front(
        LimitsOf(o), static_cast<size_t>(o.Threads),
        [&api](httplib::Request& req, httplib::Response& res) { api.Dispatch(req, res); }, &HttpApi::ErrorBody,
        &api.Metrics());
    std::string error;
    int port = front.Listen(o.Host, o.Port, error);
    if (port <= 0) {
        std::fprintf(stderr, "idle-rpg-server: %s\n", error.c_str());
        return 2;
    }
    if (!Announce(o, port)) return 2;
    {
        Stopper stopper(StopSignals(), [&front] { front.Stop(); });
        front.Run();
    }
    std::fprintf(stderr, "idle-rpg-server: stopped\n");
    return 0;
}

// HTTPS stays on cpp-httplib (one thread per connection): it has the header checks and the
// body cap, not the whole-request deadline nor the connection caps of the plain listener.
int ServeTls(const ServerOptions& o, HttpApi& api) {
    auto server = std::make_unique<httplib::SSLServer>(o.CertFile.c_str(), o.CertKeyFile.c_str());
    if (!server->is_valid()) {
        std::fprintf(stderr, "idle-rpg-server: the certificate %s or its key %s does not load\n", o.CertFile.c_str(),
                     o.CertKeyFile.c_str());
        return 2;
    }
    const size_t threads = static_cast<size_t>(o.Threads);
    server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server->set_payload_max_length(static_cast<size_t>(o.MaxBodyBytes));
    server->set_read_timeout(o.ReadTimeoutSeconds, 0);
    server->set_write_timeout(o.ReadTimeoutSeconds, 0);
    // Every answer is one small write: without this each waits for the client's delayed ACK.
    server->set_tcp_nodelay(true);
    // Idle connections give their thread back soon: a game saves every few minutes.
    server->set_keep_alive_timeout(2);
    api.Mount(*server);
    int port = o.Port == 0 ? server->bind_to_any_port(o.Host) : (server->bind_to_port(o.Host, o.Port) ? o.Port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "idle-rpg-server: cannot listen on %s:%d\n", o.Host.c_str(), o.Port);
        return 2;
    }
    WidenBacklog(port);
    if (!Announce(o, port)) return 2;
    bool served = false;
    {
        Stopper stopper(StopSignals(), [&server] { server->stop(); });
        served = server->listen_after_bind();
    }
    std::fprintf(stderr, "idle-rpg-server: stopped\n");
    return served ? 0 : 2;
}

} // namespace

int RunServer(const ServerOptions& o) {
    // SIGINT and SIGTERM are taken by one thread that stops the server; the others never see them.
    sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Each connection is a descriptor: take all the system allows, for --max-connections.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    Platform::BackendClock clock;
    HttpApi::Settings settings;
    std::unique_ptr<StoragePool> pool;
    try {
        settings.Logic.SigningKey = SigningKey(o);
        settings.Logic.ServedTitleId = o.TitleId;
        settings.Logic.KnownItem = &ItemCatalogue::Has;
        settings.SessionLifetime = std::chrono::seconds(o.SessionLifetimeSeconds);
        settings.Metrics = o.Metrics;
        settings.AccessLogPath = o.AccessLog;
        settings.WebRoot = o.WebRoot;
        // One SQLite connection, holding the file (see FactoryFor); a PostgreSQL one per thread.
        size_t connections = o.IsPostgres() ? static_cast<size_t>(o.Threads) : 1;
        pool = std::make_unique<StoragePool>(FactoryFor(o), connections);
        // Open one connection now: a store that cannot be opened stops the start, not the first player.
        auto lease = pool->Borrow();
        Platform::BackendLogic logic(lease.Storage(), clock, settings.Logic);
        PublishTitleData(o, logic);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle-rpg-server: %s\n", e.what());
        return 2;
    }

    std::unique_ptr<HttpApi> api;
    try {
        api = std::make_unique<HttpApi>(*pool, clock, settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle-rpg-server: %s\n", e.what());
        return 2;
    }
    return o.CertFile.empty() ? ServePlain(o, *api) : ServeTls(o, *api);
}

} // namespace Server
