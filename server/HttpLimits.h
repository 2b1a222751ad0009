#pragma once

#include <chrono>
#include <cstddef>

namespace Server {

// What one client may ask of the server: bounds that keep a slow, silent or hostile client from
// holding the server's memory or its request threads.
struct HttpLimits {
    size_t MaxHeaderCount = 64;
    size_t MaxHeaderBytes = 16 * 1024; // the request line and every header line
    size_t MaxBodyBytes = 1 << 20;
    // Header and body of one request must arrive within this, however the bytes trickle in.
    std::chrono::milliseconds RequestDeadline{15000};
    // A client silent this long within a request, or not taking its answer in this long, is dropped.
    std::chrono::milliseconds ReadTimeout{5000};
    // An idle keep-alive connection is closed after this.
    std::chrono::milliseconds KeepAliveTimeout{2000};
    size_t MaxConnections = 1024;
    size_t MaxConnectionsPerAddress = 64; // 0: no cap per address
};

} // namespace Server
