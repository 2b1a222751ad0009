#pragma once

#include "server/ServerOptions.h"

namespace Server {

// Opens the store, publishes the title data it was given, and serves until SIGINT or SIGTERM.
// Returns the process's exit code: 0 after a clean stop, 2 when it cannot start (said on stderr).
int RunServer(const ServerOptions& options);

} // namespace Server
