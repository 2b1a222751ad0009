#pragma once

#include "ServerHarness.h"

#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

namespace ServerTest {

// A deployment made by scripts/cluster in a folder of its own, on free ports: PostgreSQL primary and
// synchronous standby, `servers` idle-rpg-server processes, HAProxy in front. Taken down and
// removed at the end.
class ClusterScript {
public:
    // Empty when haproxy and PostgreSQL are installed; otherwise why the cluster tests are skipped.
    static std::string Missing();
    explicit ClusterScript(int servers = 3);
    ~ClusterScript();

    // Runs `scripts/cluster COMMAND` on this folder; returns its exit status (its output goes to
    // the folder's script.log).
    int Run(const std::string& command);
    std::string ScriptLog() const;
    int ProxyPort() const { return _port; }
    int ServerPort(int i) const { return _serverPort + i - 1; } // i from 1
    // The process of server i.
    pid_t ServerPid(int i) const;
    // SIGKILLs the primary's postmaster and every process it started at once, as when its machine
    // dies (each child is in a session of its own, so a signal to the group would not reach them).
    // False when the postmaster was not found or outlived it.
    bool KillPrimaryNode();
    // A server of its own never started: it only holds the servers' key, so SignIn's codes pass.
    const ServerProcess& Signer() const { return *_signer; }
    // psql as postgres on the node that is the primary now, or its standby: `sql`'s output, or
    // empty when it failed.
    enum class Node { Primary, Standby };
    std::string Sql(const std::string& sql, Node on = Node::Primary) const;

private:
    TempDir _dir;
    std::filesystem::path _cluster;
    int _port = 0, _serverPort = 0, _pgPort = 0;
    std::unique_ptr<ServerProcess> _signer;
};

// Waits until `pid` has exited (reaped or a zombie); false when it still runs after `wait`.
bool AwaitExit(pid_t pid, std::chrono::milliseconds wait);

} // namespace ServerTest
