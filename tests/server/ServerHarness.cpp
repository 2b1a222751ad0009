#include "ServerHarness.h"

#include "platform/GameServices/ServerAuthCode.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ServerTest {

namespace fs = std::filesystem;

// Binding to port 0 makes the kernel pick a port, and getsockname reads it back. The socket is
// closed before returning, so nothing reserves the port until the caller's process binds it.
int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

RawConnection::RawConnection(int port, const std::string& source, int receiveBuffer) {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(_fd);
        _fd = -1;
    }
}

RawConnection::~RawConnection() {
    if (_fd >= 0) close(_fd);
}

bool RawConnection::Send(std::string_view bytes) {
    size_t sent = 0;
    while (_fd >= 0 && sent < bytes.size()) {
        ssize_t n = send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return _fd >= 0;
}

RawConnection::Reply RawConnection::Read(std::chrono::milliseconds wait) {
    auto until = std::chrono::steady_clock::now() + wait;
    size_t end = std::string::npos, length = 0;
    for (;;) {
        if (end == std::string::npos) {
            end = _buffer.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t at = _buffer.find("Content-Length: ");
                length = at == std::string::npos || at > end ? 0 : std::stoul(_buffer.substr(at + 16, 20));
            }
        }
        if (end != std::string::npos && _buffer.size() >= end + 4 + length) {
            int status = _buffer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(_buffer.substr(9, 3)) : -1;
            Reply r{status, _buffer.substr(end + 4, length)};
            _buffer.erase(0, end + 4 + length);
            return r;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (_fd < 0 || left.count() <= 0) return {};
        pollfd p{_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char chunk[65536];
        ssize_t n = recv(_fd, chunk, sizeof chunk, 0);
        if (n <= 0) return {-1, {}};
        _buffer.append(chunk, static_cast<size_t>(n));
    }
}

bool RawConnection::Closed(std::chrono::milliseconds wait) {
    auto until = std::chrono::steady_clock::now() + wait;
    while (_fd >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[4096];
        if (recv(_fd, chunk, sizeof chunk, 0) <= 0) return true;
    }
    return true;
}

namespace {

// Runs a command (as `user` when set) and returns its exit status.
int Run(const std::vector<std::string>& command, const std::string& user = {}) {
    std::vector<std::string> full;
    // The "--" ends runuser's own options, so that flags such as -D reach the command behind it.
    if (!user.empty()) full = {"runuser", "-u", user, "--"};
    full.insert(full.end(), command.begin(), command.end());
    pid_t pid = fork();
    if (pid == 0) {
        // The tools' chatter stays out of the test's output; their errors stay in.
        freopen("/dev/null", "w", stdout);
        std::vector<char*> argv;
        for (auto& a : full) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec failed. _exit skips the parent's exit handlers and static
        // destructors, which would otherwise run in the child too and stop the shared cluster.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A command ended by a signal has no exit code; -1 makes it fail the callers' test against 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The greatest path in text order wins: with 15 and 16 installed, the result is the bin folder of
// 16. Empty when no version has initdb.
std::string PostgresBin() {
    const fs::path root = "/usr/lib/postgresql";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    std::string best;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (fs::exists(entry.path() / "bin" / "initdb")) best = std::max(best, (entry.path() / "bin").string());
    return best;
}

std::string RunAs() { return geteuid() == 0 ? "postgres" : ""; }

} // namespace

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real name afterwards.
    std::string pattern = (fs::temp_directory_path() / "idle-rpg-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(path, ec);
}

// To be asked before a cluster is made: the constructor takes initdb and, when run as root, the
// postgres user for granted.
std::string PostgresCluster::Missing() {
    if (PostgresBin().empty())
        return "PostgreSQL is not installed (no initdb under /usr/lib/postgresql); scripts/setup installs it";
    if (geteuid() == 0 && !getpwnam("postgres"))
        return "running as root and there is no postgres user to run PostgreSQL as";
    return {};
}

PostgresCluster::PostgresCluster() : _bin(PostgresBin()) {
    std::string pattern = (fs::temp_directory_path() / "idle-rpg-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _dir = pattern;
    // mkdtemp gives the folder to its maker alone (mode 0700), so initdb, run as postgres, could
    // not get in without this.
    if (geteuid() == 0) {
        passwd* pw = getpwnam("postgres");
        if (chown(_dir.c_str(), pw->pw_uid, pw->pw_gid) != 0)
            throw std::runtime_error("cannot hand the folder to postgres");
    }
    _port = FreePort();
    std::string data = (_dir / "data").string();
    // "trust" means no password, which is why NewDatabase's address has none. --no-sync spares the
    // flush at creation only; the running cluster has fsync on, so its commits do reach the disk.
    if (Run({_bin + "/initdb", "-D", data, "-A", "trust", "-U", "postgres", "--no-sync", "-E", "UTF8"}, RunAs()) != 0)
        throw std::runtime_error("initdb failed");
    // -k puts the Unix socket in the cluster's own folder, so it needs no write access to the
    // system's socket folder.
    std::string opts = "-p " + std::to_string(_port) + " -k " + _dir.string() +
                       " -c listen_addresses=127.0.0.1 -c fsync=on -c max_connections=300";
    // -w waits until the cluster is ready for connections, so createdb can follow at once.
    if (Run({_bin + "/pg_ctl", "-D", data, "-o", opts, "-l", (_dir / "log").string(), "-w", "-s", "start"}, RunAs()) !=
        0)
        throw std::runtime_error("pg_ctl start failed");
}

PostgresCluster::~PostgresCluster() {
    // "immediate" skips the orderly shutdown, which would be wasted on data deleted right after.
    // The stop has to come first, while the files are still there.
    Run({_bin + "/pg_ctl", "-D", (_dir / "data").string(), "-m", "immediate", "-s", "stop"}, RunAs());
    std::error_code ec;
    fs::remove_all(_dir, ec);
}

std::string PostgresCluster::NewDatabase(const std::string& name) {
    Run({_bin + "/createdb", "-h", "127.0.0.1", "-p", std::to_string(_port), "-U", "postgres", name}, RunAs());
    return "postgresql://postgres@127.0.0.1:" + std::to_string(_port) + "/" + name;
}

// The static is built on the first call, so a run of the SQLite tests alone starts no PostgreSQL.
PostgresCluster& SharedCluster() {
    // Started once for the whole test binary; stopped when it exits.
    static PostgresCluster cluster;
    return cluster;
}

// SQLite names may repeat because each test passes its own folder. Databases in the shared cluster
// may not, so two requests for "api" become api_<pid>_1 and api_<pid>_2.
std::string DbFor(const std::string& engine, const fs::path& dir, const std::string& name) {
    if (engine == "sqlite") return (dir / (name + ".db")).string();
    static int serial = 0;
    return SharedCluster().NewDatabase(name + "_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
}

// `_keyFile` is built from the member `_dir`, as the parameter has been moved from by then; this
// needs `_dir` declared before it. The key is loaded here and not in Start, so it stays the same
// over restarts.
ServerProcess::ServerProcess(fs::path dir, std::string db, std::vector<std::string> extra)
    : _dir(std::move(dir)), _db(std::move(db)), _extra(std::move(extra)), _keyFile(_dir / "server.key") {
    _key = Platform::LoadOrCreateSigningKey(_keyFile.string());
}

ServerProcess::~ServerProcess() {
    if (_pid > 0) Kill(SIGKILL);
}

void ServerProcess::Start() {
    fs::path portFile = _dir / "port";
    std::error_code ec;
    // A port file left by an earlier start would be taken for the new server's, and Start would
    // return before it listens.
    fs::remove(portFile, ec);
    std::vector<std::string> args = {
        IDLE_RPG_SERVER, "--db",           _db, "--port", std::to_string(_fixedPort), "--port-file", portFile.string(),
        "--key-file",    _keyFile.string()};
    args.insert(args.end(), _extra.begin(), _extra.end());
    std::string log = (_dir / "server.log").string();
    _pid = fork();
    if (_pid == 0) {
        // Appending keeps the output of earlier runs, so Log still shows what came before a
        // restart.
        freopen(log.c_str(), "a", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // 1000 rounds of 10 ms make the 10 s limit. Checking for an exited child in each round reports
    // a bad start at once, with its log.
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // The child is already reaped, so its pid may go to another process; -1 keeps Kill
            // from signalling that one.
            _pid = -1;
            throw std::runtime_error("idle-rpg-server did not start:\n" + Log());
        }
        std::ifstream in(portFile);
        if (in >> _port) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("idle-rpg-server did not listen within 10 s:\n" + Log());
}

int ServerProcess::Kill(int signal) {
    // Makes a second Kill harmless, as when a test has already stopped the server before the
    // destructor runs.
    if (_pid <= 0) return 0;
    kill(_pid, signal);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return status;
}

bool ServerProcess::Alive() {
    int status = 0;
    if (_pid > 0 && waitpid(_pid, &status, WNOHANG) == _pid) _pid = -1;
    return _pid > 0;
}

long ServerProcess::ResidentKiB() const {
    std::ifstream in("/proc/" + std::to_string(_pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

std::string ServerProcess::Log() const {
    std::ifstream in(_dir / "server.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ServerProcess::Device ServerProcess::DeviceFor(const std::string& account, httplib::Client& client) const {
    {
        std::lock_guard lock(_devicesLock);
        if (auto found = _devices.find(account); found != _devices.end()) return found->second;
    }
    Device made = NewDevice(client);
    std::lock_guard lock(_devicesLock);
    return _devices.emplace(account, made).first->second;
}

std::unique_ptr<httplib::Client> ServerProcess::Client() const {
    // The port is fixed when the client is made. A client outlives a server restart only if
    // SetPort keeps the port the same.
    auto client = std::make_unique<httplib::Client>("127.0.0.1", _port);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(15, 0);
    return client;
}

std::string Answer::Message() const {
    if (body.is_object() && body.contains("error")) return body["error"].value("message", "");
    return {};
}

Answer Call(httplib::Client& client, const std::string& method, const std::string& path, const std::string& body,
            const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    httplib::Result res = method == "GET" ? client.Get(path.c_str(), headers)
                                          : client.Post(path.c_str(), headers, body, "application/json");
    Answer a;
    // Status 0 sets "no answer at all" apart from a refusal, and SaveLoop retries on it.
    if (!res) return a;
    a.status = res->status;
    // With exceptions off, a body that is not JSON parses to a discarded value, which is turned
    // into a plain null for the callers.
    a.body = Json::parse(res->body, nullptr, false);
    if (a.body.is_discarded()) a.body = nullptr;
    return a;
}

ServerProcess::Device NewDevice(httplib::Client& client) {
    Answer a = Call(client, "POST", "/v1/devices");
    if (a.status != 200 || !a.body.is_object() || !a.body.contains("deviceId") || !a.body.contains("deviceSecret"))
        throw std::runtime_error("no device account: " + std::to_string(a.status) + " " + a.Message());
    return {a.body["deviceId"].get<std::string>(), a.body["deviceSecret"].get<std::string>()};
}

Answer Login(httplib::Client& client, const ServerProcess::Device& device, bool createAccount,
             const std::string& titleId) {
    Json body{{"titleId", titleId},
              {"deviceId", device.id},
              {"deviceSecret", device.secret},
              {"createAccount", createAccount}};
    return Call(client, "POST", "/v1/login", body.dump());
}

Session SignIn(const ServerProcess& server, httplib::Client& client, const std::string& account) {
    Answer a = Login(client, server.DeviceFor(account, client));
    if (a.status != 200) throw std::runtime_error("sign-in failed: " + std::to_string(a.status) + " " + a.Message());
    return {a.body["playerId"].get<std::string>(), a.body["sessionToken"].get<std::string>()};
}

} // namespace ServerTest
