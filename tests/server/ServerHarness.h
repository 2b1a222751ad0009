#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace httplib {
class Client;
}

namespace ServerTest {

using Json = nlohmann::json;

// A folder of its own under the system's temporary folder, removed at the end.
struct TempDir {
    std::filesystem::path path;
    TempDir();
    ~TempDir();
};

// A throwaway PostgreSQL cluster (initdb, pg_ctl) on a free port, stopped and removed at the end.
// Run as the `postgres` user when the tests run as root, since PostgreSQL refuses root.
class PostgresCluster {
public:
    // Empty when PostgreSQL is installed; otherwise why the PostgreSQL tests are skipped.
    static std::string Missing();
    PostgresCluster();
    ~PostgresCluster();
    // A fresh database in the cluster, as a postgresql:// address.
    std::string NewDatabase(const std::string& name);

private:
    std::filesystem::path _dir;
    int _port = 0;
    std::string _bin;
};

// One idle-rpg-server process on 127.0.0.1, on a free port, with its own signing key.
class ServerProcess {
public:
    // `db`: a SQLite file or a postgresql:// address; `extra`: more options.
    ServerProcess(std::filesystem::path dir, std::string db, std::vector<std::string> extra = {});
    ~ServerProcess();

    // Listens on `port` from the next start on (0: any free port).
    void SetPort(int port) { _fixedPort = port; }
    void Start();
    // Kills with `signal` and waits for the process; returns its wait status.
    int Kill(int signal);
    bool Running() const { return _pid > 0; }
    // Whether the process still runs (it may have died on its own since Start).
    bool Alive();
    // The process's resident memory in KiB (VmRSS), 0 when it cannot be read.
    long ResidentKiB() const;
    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    const std::string& Key() const { return _key; }
    const std::filesystem::path& KeyFile() const { return _keyFile; }
    std::string Log() const;

    std::unique_ptr<httplib::Client> Client() const;
    // The device account a test names `account`, made on the server at its first use (kept for
    // the life of this object, so the name signs in to the same player again).
    struct Device {
        std::string id, secret;
    };
    Device DeviceFor(const std::string& account, httplib::Client& client) const;

private:
    std::filesystem::path _dir;
    std::string _db;
    std::vector<std::string> _extra;
    std::filesystem::path _keyFile;
    std::string _key;
    pid_t _pid = -1;
    int _port = 0;
    int _fixedPort = 0;
    mutable std::mutex _devicesLock;
    mutable std::map<std::string, Device> _devices;
};

// A free TCP port on 127.0.0.1 (free when asked).
int FreePort();

// A plain TCP connection to a server on 127.0.0.1 that sends bytes exactly as given. `source`:
// the loopback address it connects from (127.0.0.2 and up stand for other clients).
class RawConnection {
public:
    // `receiveBuffer`: the socket's receive buffer in bytes (0: the system's), small for a client
    // that takes its answers slowly.
    explicit RawConnection(int port, const std::string& source = "127.0.0.1", int receiveBuffer = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    bool Connected() const { return _fd >= 0; }
    // False once the server no longer takes bytes.
    bool Send(std::string_view bytes);
    // The next answer's status and body; status 0 when none came within `wait`, -1 when the
    // server closed the connection without one.
    struct Reply {
        int status = 0;
        std::string body;
    };
    Reply Read(std::chrono::milliseconds wait);
    // Waits for the server to close the connection (true) or `wait` to pass (false), throwing
    // away what it sends.
    bool Closed(std::chrono::milliseconds wait);

private:
    int _fd = -1;
    std::string _buffer;
};

// One answer: the status (0 when no answer came) and the body as JSON (null when it is not JSON).
struct Answer {
    int status = 0;
    Json body;
    std::string Message() const;
};
Answer Call(httplib::Client& client, const std::string& method, const std::string& path, const std::string& body = "",
            const std::string& token = "");

// A signed-in player: its id and session token.
struct Session {
    std::string playerId;
    std::string token;
};
// A new device account (POST /v1/devices); throws when the server makes none.
ServerProcess::Device NewDevice(httplib::Client& client);
// POST /v1/login with the device's id and secret.
Answer Login(httplib::Client& client, const ServerProcess::Device& device, bool createAccount = true,
             const std::string& titleId = "IDLERPG01");
// Signs in with the device account a test names `account` (see ServerProcess::DeviceFor).
Session SignIn(const ServerProcess& server, httplib::Client& client, const std::string& account);

// The engines to run a test on; PostgreSQL ones are skipped where it is not installed.
std::string DbFor(const std::string& engine, const std::filesystem::path& dir, const std::string& name);
PostgresCluster& SharedCluster();

} // namespace ServerTest
