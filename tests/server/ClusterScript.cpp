#include "ClusterScript.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ServerTest {

namespace fs = std::filesystem;

namespace {

bool Bindable(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // As the servers, HAProxy and PostgreSQL bind: a port with closed connections waiting is free.
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return free;
}

// The first of `count` ports in a row that are free now, below the ephemeral range, so that no
// outgoing connection takes one before its listener starts.
int FreePorts(int count) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pick(20000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        int first = pick(random);
        bool all = true;
        for (int p = first; all && p < first + count; ++p) all = Bindable(p);
        if (all) return first;
    }
    throw std::runtime_error("no free ports in a row on 127.0.0.1");
}

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t PidIn(const fs::path& path) {
    std::ifstream in(path);
    pid_t pid = 0;
    in >> pid; // a postmaster.pid has it on its first line
    return pid;
}

} // namespace

bool AwaitExit(pid_t pid, std::chrono::milliseconds wait) {
    auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        bool running = false;
        while (std::getline(status, line))
            if (line.rfind("State:", 0) == 0) running = line.find('Z') == std::string::npos;
        if (!running) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string ClusterScript::Missing() {
    if (std::string missing = PostgresCluster::Missing(); !missing.empty()) return missing;
    if (!OnPath("haproxy")) return "haproxy is not installed; scripts/setup installs it";
    if (!OnPath("psql")) return "psql is not installed; scripts/setup installs PostgreSQL";
    return {};
}

ClusterScript::ClusterScript(int servers) : _cluster(_dir.path / "cluster") {
    _port = FreePorts(1);
    _serverPort = FreePorts(servers);
    _pgPort = FreePorts(2);
    // PostgreSQL's user must pass through our folder to its own inside it.
    fs::permissions(_dir.path, fs::perms::others_exec, fs::perm_options::add);
    if (int status = Run("up --servers " + std::to_string(servers) + " --threads 8"); status != 0) {
        std::string log = ScriptLog();
        Run("down"); // what did start
        throw std::runtime_error("scripts/cluster up failed (" + std::to_string(status) + "):\n" + log);
    }
    // The servers' key, made by the first up.
    std::string env = ReadFile(_cluster / "server.env");
    const std::string name = "IDLE_RPG_SERVER_KEY=";
    auto at = env.find(name);
    if (at == std::string::npos) throw std::runtime_error("no key in server.env");
    fs::create_directories(_dir.path / "signer");
    std::ofstream(_dir.path / "signer" / "server.key")
        << env.substr(at + name.size(), env.find('\n', at) - at - name.size());
    _signer = std::make_unique<ServerProcess>(_dir.path / "signer", "");
}

ClusterScript::~ClusterScript() { Run("down"); }

int ClusterScript::Run(const std::string& command) {
    std::string line = std::string(IDLE_RPG_CLUSTER_SCRIPT) + " " + command + " --dir " + _cluster.string() +
                       " --port " + std::to_string(_port) + " --server-port " + std::to_string(_serverPort) +
                       " --pg-port " + std::to_string(_pgPort) + " --server " + IDLE_RPG_SERVER + " >>" +
                       (_dir.path / "script.log").string() + " 2>&1 </dev/null";
    int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ClusterScript::ScriptLog() const { return ReadFile(_dir.path / "script.log"); }

pid_t ClusterScript::ServerPid(int i) const { return PidIn(_cluster / ("server" + std::to_string(i) + ".pid")); }

bool ClusterScript::KillPrimaryNode() {
    std::string node;
    std::ifstream(_cluster / "primary") >> node;
    pid_t postmaster = PidIn(_cluster / "pg" / node / "postmaster.pid");
    if (postmaster <= 0) return false;
    std::vector<pid_t> node_processes{postmaster};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue; // not a process
        // /proc/PID/stat: "PID (name) STATE PPID ..."; the name may hold spaces, so read past its ')'.
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), {});
        auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == postmaster) node_processes.push_back(std::atoi(name.c_str()));
    }
    for (pid_t pid : node_processes) kill(pid, SIGKILL);
    return AwaitExit(postmaster, std::chrono::seconds(5));
}

std::string ClusterScript::Sql(const std::string& sql, Node on) const {
    std::string primary;
    std::ifstream(_cluster / "primary") >> primary;
    bool second = (primary == "node2") == (on == Node::Primary);
    int port = _pgPort + (second ? 1 : 0);
    std::string command =
        "psql -h 127.0.0.1 -p " + std::to_string(port) + " -U postgres -d idle_rpg -Atqc \"" + sql + "\" 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
        if (pclose(pipe) != 0) return {};
    }
    return out;
}

} // namespace ServerTest
