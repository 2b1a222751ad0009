#include "server/ServerOptions.h"

#include "platform/Core/AtomicFile.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Server {

namespace {

// Both bounds are allowed. The whole text must be used: "80x" reads as 80 but stops at the x, so
// it is refused. Empty text, a leading space or plus sign, and values too large for 64 bits are
// refused as well.
int64_t Number(const std::string& option, const std::string& text, int64_t min, int64_t max) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw ServerOptionsError("option --" + option + ": '" + text + "' is not a whole number from " +
                                 std::to_string(min) + " to " + std::to_string(max));
    return value;
}

void Set(ServerOptions& o, const std::string& name, const std::string& value) {
    auto text = [&](std::string& out) {
        if (value.empty()) throw ServerOptionsError("option --" + name + " needs a value");
        out = value;
    };
    if (name == "db")
        text(o.Db);
    else if (name == "host")
        text(o.Host);
    else if (name == "port")
        o.Port = static_cast<int>(Number(name, value, 0, 65535));
    else if (name == "port-file")
        text(o.PortFile);
    else if (name == "key-file")
        text(o.KeyFile);
    else if (name == "title-id")
        text(o.TitleId);
    else if (name == "title-data")
        text(o.TitleDataFile);
    else if (name == "cert")
        text(o.CertFile);
    else if (name == "cert-key")
        text(o.CertKeyFile);
    else if (name == "threads")
        o.Threads = static_cast<int>(Number(name, value, 1, 1024));
    else if (name == "max-body")
        o.MaxBodyBytes = Number(name, value, 1024, int64_t(1) << 30);
    else if (name == "read-timeout")
        o.ReadTimeoutSeconds = static_cast<int>(Number(name, value, 1, 3600));
    else if (name == "request-timeout")
        o.RequestTimeoutSeconds = static_cast<int>(Number(name, value, 1, 3600));
    else if (name == "max-headers")
        o.MaxHeaders = static_cast<int>(Number(name, value, 8, 10000));
    else if (name == "max-header-bytes")
        o.MaxHeaderBytes = Number(name, value, 1024, 1 << 20);
    else if (name == "max-connections")
        o.MaxConnections = static_cast<int>(Number(name, value, 1, 1 << 20));
    else if (name == "max-connections-per-address")
        o.MaxConnectionsPerAddress = static_cast<int>(Number(name, value, 0, 1 << 20));
    else if (name == "session-lifetime")
        o.SessionLifetimeSeconds = static_cast<int>(Number(name, value, 1, 30 * 24 * 3600));
    else if (name == "max-db-bytes")
        o.MaxDbBytes = Number(name, value, 0, INT64_MAX);
    else if (name == "access-log")
        text(o.AccessLog);
    else if (name == "web")
        text(o.WebRoot);
    else if (name == "metrics") {
        if (value != "on" && value != "off")
            throw ServerOptionsError("option --metrics: '" + value + "' is not on or off");
        o.Metrics = value == "on";
    } else
        throw ServerOptionsError("unknown option '--" + name + "' (see --help)");
}

// "config" is not a name Set knows, so a settings file cannot pull in another.
void LoadConfig(ServerOptions& o, const std::string& path) {
    auto text = Platform::AtomicFile::Read(path);
    if (!text) throw ServerOptionsError("the settings file " + path + " cannot be read");
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check turns into an error naming the file.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ServerOptionsError(path + ": not a JSON object");
    for (const auto& [key, value] : json.items()) {
        // Set would refuse this name too, but only as an unknown option; this message says where
        // the key belongs.
        if (key == "key") throw ServerOptionsError(path + ": the signing key goes in a key file, not here");
        if (value.is_string())
            Set(o, key, value.get<std::string>());
        else if (value.is_number_integer())
            Set(o, key, std::to_string(value.get<int64_t>()));
        else
            throw ServerOptionsError(path + ": \"" + key + "\" must be a text or a whole number");
    }
}

} // namespace

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// Any other text counts as a SQLite file.
bool ServerOptions::IsPostgres() const { return Db.rfind("postgresql://", 0) == 0 || Db.rfind("postgres://", 0) == 0; }

ServerOptions ServerOptions::Parse(const std::vector<std::string>& args, const std::string& environmentKey) {
    ServerOptions o;
    // The settings file first, so the command line wins over it wherever it stands.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--config") LoadConfig(o, args[i + 1]);
    // Set has no option for the key itself, so the environment is its only source.
    o.Key = environmentKey;
    // A --config at the very end has no value and was skipped by the first pass; this loop reports
    // it.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad argument elsewhere still throws.
            o.Help = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) throw ServerOptionsError("unexpected argument '" + a + "' (see --help)");
        if (i + 1 >= args.size()) throw ServerOptionsError("option " + a + " needs a value");
        // Takes the next argument whatever it looks like, even with leading dashes, and steps past
        // it.
        const std::string& value = args[++i];
        if (a != "--config") Set(o, a.substr(2), value);
    }
    // Checked after merging, so the certificate may come from the file and its key from the
    // command line.
    if (o.CertFile.empty() != o.CertKeyFile.empty())
        throw ServerOptionsError("options --cert and --cert-key go together");
    if (o.MaxDbBytes > 0 && o.IsPostgres())
        throw ServerOptionsError("option --max-db-bytes caps a SQLite file; PostgreSQL has its own quotas");
    return o;
}

std::string ServerOptions::Usage() {
    return "usage: idle-rpg-server [--db FILE | --db postgresql://USER@HOST:PORT/DB] [--host H] [--port P]\n"
           "                       [--key-file FILE] [--config FILE] [more options below]\n"
           "  --db FILE|URI          SQLite file (default idle-rpg-server.db) or a PostgreSQL database\n"
           "  --host H --port P      where to listen (default 127.0.0.1:8080; port 0 picks a free one)\n"
           "  --port-file FILE       write the port listened on to FILE once listening\n"
           "  --key-file FILE        the server's own session signing key, never a game's (default\n"
           "                         idle-rpg-server.key, made when missing); IDLE_RPG_SERVER_KEY (hex) wins\n"
           "  --title-id ID          serve only this title\n"
           "  --title-data FILE      publish a JSON object of title data at start (\"Quest\": [...])\n"
           "  --cert FILE --cert-key FILE   serve HTTPS with this certificate\n"
           "  --threads N            request threads, and PostgreSQL connections (default 16)\n"
           "  --max-body BYTES       largest request body (default 1048576)\n"
           "  --read-timeout S       a client silent this long is dropped (default 5)\n"
           "  --request-timeout S    a request's header and body must arrive within S (default 15)\n"
           "  --max-headers N        most header lines in a request (default 64; more answer 431)\n"
           "  --max-header-bytes B   largest request line and headers (default 16384; more answer 431)\n"
           "  --max-connections N    most connections open at once (default 1024; more answer 503)\n"
           "  --max-connections-per-address N   most from one client address (default 64; 0: no cap)\n"
           "  --session-lifetime S   how long a sign-in's session token lasts (default 86400)\n"
           "  --max-db-bytes BYTES   cap the SQLite file's size (0: no cap)\n"
           "  --metrics on|off       serve GET /metrics for scraping, without a session (default on)\n"
           "  --access-log FILE      append a line a request to FILE (default: none)\n"
           "  --web DIR              serve the browser build's site (make web: build-web/site) at /\n"
           "  --config FILE          a JSON object of these settings, names without the dashes\n"
           "       idle-rpg-server mail send|token ...   the operator's mail (see idle-rpg-server mail --help)\n";
}

} // namespace Server
