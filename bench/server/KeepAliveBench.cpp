// One keep-alive client asking GET /v1/time as fast as answers come: requests per second and
// latency of a running idle-rpg-server. Shows what one round trip costs (TCP_NODELAY, parsing).
//   idle-rpg-server-bench PORT [SECONDS]
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int Connect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    // The client's own writes go at once, so only the server's behaviour is measured.
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

// Reads one answer (headers and a Content-Length body); false when the connection ended.
bool ReadAnswer(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        size_t end = buffer.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t at = buffer.find("Content-Length: ");
            size_t length =
                at == std::string::npos || at > end ? 0 : std::strtoul(buffer.c_str() + at + 16, nullptr, 10);
            if (buffer.size() >= end + 4 + length) {
                buffer.erase(0, end + 4 + length);
                return true;
            }
        }
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [SECONDS]\n", argv[0]);
        return 2;
    }
    int port = std::atoi(argv[1]);
    double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    int fd = Connect(port);
    if (fd < 0) {
        std::fprintf(stderr, "cannot connect to 127.0.0.1:%d\n", port);
        return 1;
    }
    const std::string request = "GET /v1/time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<double> latencies;
    std::string buffer;
    auto start = std::chrono::steady_clock::now();
    auto until = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        auto t0 = std::chrono::steady_clock::now();
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) break;
        if (!ReadAnswer(fd, buffer)) {
            // The server closed the connection (keep-alive ended): a new one goes on.
            close(fd);
            fd = Connect(port);
            buffer.clear();
            if (fd < 0) break;
            continue;
        }
        latencies.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(fd);
    if (latencies.empty()) {
        std::fprintf(stderr, "no answer\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "GET /v1/time, one keep-alive client: %zu requests in %.2f s: %.0f requests/s, p50 %.1f us, p99 %.1f us\n",
        latencies.size(), took, latencies.size() / took, latencies[latencies.size() / 2],
        latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)]);
    return 0;
}
