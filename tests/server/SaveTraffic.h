#pragma once

#include "ServerHarness.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace ServerTest {

// A player saving in a loop. Written by its own saving thread, read by others while it runs.
struct SavingPlayer {
    Session session;
    std::atomic<int64_t> acknowledged = 0; // the last sequence the server answered 200 for
    std::atomic<int64_t> sent = 0;         // the newest sequence sent, answered or not
    std::vector<int64_t> ledger;           // with Ledger::On, every sequence acknowledged
};

// On: every save also adds a player-data key of its own ("S" and its sequence), which later saves
// never overwrite, so an acknowledged save lost under a newer one still shows.
enum class Ledger { Off, On };

struct SaveFigures {
    size_t requests = 0; // acknowledged saves
    double seconds = 0;
    double p50 = 0, p99 = 0; // milliseconds, of the acknowledged saves
};

// A keep-alive client of 127.0.0.1:`port`, with the harness's timeouts.
std::unique_ptr<httplib::Client> ClientOf(int port);

// `count` players signed in through `port`, with codes signed by `signer`'s key.
std::vector<SavingPlayer> SignInPlayers(const ServerProcess& signer, int port, int count);

// Every player saves through `port` until `stop`, each on its own connection. As the game's
// HttpBackend does, a save with no answer or a 5xx is sent again, the same, after a growing pause;
// any other answer moves on to the next sequence.
SaveFigures SaveLoop(int port, std::vector<SavingPlayer>& players, const std::atomic<bool>& stop,
                     Ledger ledger = Ledger::Off);

// Every player's stored save is whole, its own, and one it sent no older than its last
// acknowledged one; every save in its ledger is there. `exact`: no write was cut off, so the
// stored one is the last acknowledged one itself.
void ExpectSavesKept(int port, const std::vector<SavingPlayer>& players, bool exact);

} // namespace ServerTest
