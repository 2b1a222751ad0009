#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Server {

class ServerOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Settings of idle-rpg-server: the command line, over a JSON settings file (--config, the same
// names without the dashes), over the environment for the secrets (IDLE_RPG_SERVER_KEY).
struct ServerOptions {
    std::string Db = "idle-rpg-server.db"; // a SQLite file, or postgresql://...
    std::string Host = "127.0.0.1";
    int Port = 8080;                             // 0: any free port (see PortFile)
    std::string PortFile;                        // the port listened on is written here once the server listens
    std::string KeyFile = "idle-rpg-server.key"; // the session signing key, made when missing
    std::string Key;                             // the signing key itself (from the environment), wins over KeyFile
    std::string TitleId;                         // empty: any title
    std::string TitleDataFile;                   // JSON object of title data published at start
    std::string CertFile, CertKeyFile;           // TLS when both are set
    int Threads = 16;
    int64_t MaxBodyBytes = 1 << 20;
    int ReadTimeoutSeconds = 5;
    int RequestTimeoutSeconds = 15; // a whole request, header and body
    int MaxHeaders = 64;
    int64_t MaxHeaderBytes = 16 * 1024;
    int MaxConnections = 1024;
    int MaxConnectionsPerAddress = 64; // 0: no cap
    int SessionLifetimeSeconds = 24 * 3600;
    int64_t MaxDbBytes = 0; // SQLite only: 0 no cap
    bool Metrics = true;    // GET /metrics
    std::string AccessLog;  // a line a request appended here; empty: none
    std::string WebRoot;    // --web: the browser build's site to serve at /; empty: none
    bool Help = false;

    bool IsPostgres() const;
    // `environmentKey`: IDLE_RPG_SERVER_KEY or empty. Throws ServerOptionsError naming the option.
    static ServerOptions Parse(const std::vector<std::string>& args, const std::string& environmentKey);
    static std::string Usage();
};

} // namespace Server
