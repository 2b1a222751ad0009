#include "server/HttpFrontEnd.h"

#include "server/RequestReader.h"
#include "server/ServerMetrics.h"

#include <arpa/inet.h>
#include <cerrno>
#include <map>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Server {

namespace {

using Clock = std::chrono::steady_clock;

const char* Reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    }
    return "Unknown";
}

std::string Serialize(const httplib::Response& res, bool keepAlive) {
    std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + Reason(res.status) + "\r\n";
    for (const auto& [name, value] : res.headers)
        if (name != "Content-Length" && name != "Connection") out += name + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(res.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out += res.body;
    return out;
}

constexpr size_t Failed = static_cast<size_t>(-1);

// Writes what a non-blocking socket takes now: the bytes sent, or Failed when the connection broke.
size_t Send(int fd, std::string_view data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else
            return Failed;
    }
    return sent;
}

std::string PeerAddress(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    else
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    return text;
}

} // namespace

struct HttpFrontEnd::Impl {
    struct Connection {
        Connection(int f, std::string a, const HttpLimits& limits) : fd(f), address(std::move(a)), reader(limits) {}
        int fd;
        std::string address;
        RequestReader reader;
        bool busy = false;     // a request thread has it
        bool idle = true;      // between requests: no byte of the next one yet
        bool draining = false; // refused: the answer is sent, what still comes is thrown away
        bool keepAlive = true;
        std::string unsent; // the rest of an answer the client is slow to take, written from here
        Clock::time_point idleUntil, deadline, lastByte;
    };

    HttpLimits limits;
    Handler handler;
    ErrorBody errorBody;
    ServerMetrics* metrics;
    httplib::ThreadPool pool;
    int listenFd = -1, epollFd = -1, wakeFd = -1;
    bool listening = true; // false while accept is paused (out of descriptors)
    std::atomic<bool> stopping{false};
    std::map<int, std::unique_ptr<Connection>> connections;
    std::map<std::string, size_t> perAddress;
    std::mutex doneMutex;
    struct Answered {
        int fd;
        bool keepAlive;
        std::string unsent;
    };
    std::vector<Answered> done;

    Impl(HttpLimits l, size_t threads, Handler h, ErrorBody e, ServerMetrics* m)
        : limits(l), handler(std::move(h)), errorBody(std::move(e)), metrics(m), pool(threads) {}

    void Watch(int fd, uint32_t events, int op) {
        epoll_event ev{};
        ev.events = events;
        ev.data.fd = fd;
        epoll_ctl(epollFd, op, fd, &ev);
    }

    std::string Refusal(int status, const std::string& message) {
        httplib::Response res;
        res.status = status;
        res.set_content(errorBody(status, message), "application/json");
        if (status == 503) res.set_header("Retry-After", "1");
        return Serialize(res, false);
    }

    void Close(Connection& c) {
        int fd = c.fd;
        epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        if (--perAddress[c.address] == 0) perAddress.erase(c.address);
        connections.erase(fd);
        if (metrics) metrics->Closed();
    }

    // Answers a refusal and reads on for a moment, so the client gets the answer before the close.
    void Refuse(Connection& c, int status, const std::string& message) {
        // A request refused before a handler is counted as no route's, timed from its first byte.
        if (metrics) {
            auto since = c.idle ? Clock::now() : c.deadline - limits.RequestDeadline;
            metrics->Request(metrics->Unrouted(), status,
                             std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since));
        }
        Send(c.fd, Refusal(status, message));
        ::shutdown(c.fd, SHUT_WR);
        c.draining = true;
        c.deadline = Clock::now() + std::chrono::seconds(1);
    }

    void Accept() {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE) {
                    // Out of descriptors: stop taking connections until the next sweep.
                    Watch(listenFd, 0, EPOLL_CTL_MOD);
                    listening = false;
                }
                return;
            }
            int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            std::string address = PeerAddress(peer);
            if (connections.size() >= limits.MaxConnections) {
                if (metrics) metrics->Refused(ServerMetrics::Refusal::TooManyConnections);
                Send(fd, Refusal(503, "the server has too many connections open; try again later"));
                ::close(fd);
                continue;
            }
            if (limits.MaxConnectionsPerAddress > 0 && perAddress[address] >= limits.MaxConnectionsPerAddress) {
                if (metrics) metrics->Refused(ServerMetrics::Refusal::TooManyFromAddress);
                Send(fd, Refusal(429, "too many connections from your address"));
                ::close(fd);
                continue;
            }
            ++perAddress[address];
            auto c = std::make_unique<Connection>(fd, address, limits);
            auto now = Clock::now();
            c->idleUntil = now + limits.ReadTimeout;
            c->lastByte = now;
            connections[fd] = std::move(c);
            if (metrics) metrics->Opened();
            Watch(fd, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
        }
    }

    void Read(Connection& c) {
        char buffer[16384];
        RequestReader::State state = RequestReader::State::Incomplete;
        for (;;) {
            ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Close(c);
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (c.draining) continue;
            auto now = Clock::now();
            if (c.idle) {
                c.idle = false;
                c.deadline = now + limits.RequestDeadline;
            }
            c.lastByte = now;
            state = c.reader.Feed(buffer, static_cast<size_t>(n));
            if (state != RequestReader::State::Incomplete) break;
            if (c.reader.TakeContinue()) Send(c.fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        Next(c, state);
    }

    void Next(Connection& c, RequestReader::State state) {
        if (state == RequestReader::State::Refused)
            return Refuse(c, c.reader.Refusal().Status, c.reader.Refusal().Message);
        if (state == RequestReader::State::Complete) Dispatch(c);
    }

    void Dispatch(Connection& c) {
        c.busy = true;
        // Out of the wait set while a request thread has it: a hang-up is seen when it comes back.
        epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
        auto req = std::make_shared<httplib::Request>(c.reader.Take());
        req->remote_addr = c.address;
        bool keepAlive = c.reader.KeepAlive();
        int fd = c.fd;
        pool.enqueue([this, req, keepAlive, fd] {
            httplib::Response res;
            try {
                handler(*req, res);
            } catch (const std::exception&) {
                res = httplib::Response();
                res.status = 500;
                res.set_content(errorBody(500, "internal error"), "application/json");
            }
            // What the socket does not take at once is left to the waiting thread, so a client
            // that reads slowly holds no request thread.
            std::string answer = Serialize(res, keepAlive);
            size_t sent = Send(fd, answer);
            {
                std::lock_guard lock(doneMutex);
                done.push_back({fd, keepAlive && sent != Failed, sent == Failed ? "" : answer.substr(sent)});
            }
            uint64_t one = 1;
            (void)!::write(wakeFd, &one, sizeof one);
        });
    }

    void TakeAnswered() {
        uint64_t count = 0;
        (void)!::read(wakeFd, &count, sizeof count);
        std::vector<Answered> answered;
        {
            std::lock_guard lock(doneMutex);
            answered.swap(done);
        }
        for (auto& a : answered) {
            auto it = connections.find(a.fd);
            if (it == connections.end()) continue;
            Connection& c = *it->second;
            c.busy = false;
            c.keepAlive = a.keepAlive;
            c.unsent = std::move(a.unsent);
            if (!c.unsent.empty()) {
                c.deadline = Clock::now() + limits.ReadTimeout;
                Watch(c.fd, EPOLLOUT, EPOLL_CTL_ADD);
                continue;
            }
            Answer(c, EPOLL_CTL_ADD);
        }
    }

    // Writes more of an answer the client is slow to take.
    void WriteOn(Connection& c) {
        size_t sent = Send(c.fd, c.unsent);
        if (sent == Failed) return Close(c);
        // The read timeout bounds a stall, not the whole answer: a slow line may take its time.
        if (sent > 0) c.deadline = Clock::now() + limits.ReadTimeout;
        c.unsent.erase(0, sent);
        if (c.unsent.empty()) Answer(c, EPOLL_CTL_MOD);
    }

    // The answer is out: the connection closes, or waits for its next request.
    void Answer(Connection& c, int op) {
        if (!c.keepAlive) return Close(c);
        auto now = Clock::now();
        c.idle = !c.reader.HasBytes();
        c.idleUntil = now + limits.KeepAliveTimeout;
        c.deadline = now + limits.RequestDeadline;
        c.lastByte = now;
        Watch(c.fd, EPOLLIN | EPOLLRDHUP, op);
        // A request sent right behind the last one is read from what is buffered.
        if (!c.idle) Next(c, c.reader.Parse());
    }

    // Drops connections past their time: a request not in whole by its deadline, or silent too
    // long, answers 408; an idle connection is closed without a word.
    void Sweep() {
        auto now = Clock::now();
        std::vector<Connection*> expired, late;
        for (auto& [fd, c] : connections) {
            if (c->busy) continue;
            if (c->draining || !c->unsent.empty()) {
                if (now >= c->deadline) expired.push_back(c.get());
            } else if (c->idle) {
                if (now >= c->idleUntil) expired.push_back(c.get());
            } else if (now >= c->deadline || now - c->lastByte >= limits.ReadTimeout) {
                late.push_back(c.get());
            }
        }
        for (auto* c : expired) Close(*c);
        for (auto* c : late) Refuse(*c, 408, "the request did not arrive in time");
        if (!listening) {
            Watch(listenFd, EPOLLIN, EPOLL_CTL_MOD);
            listening = true;
        }
    }
};

HttpFrontEnd::HttpFrontEnd(HttpLimits limits, size_t threads, Handler handler, ErrorBody errorBody,
                           ServerMetrics* metrics)
    : _impl(std::make_unique<Impl>(limits, threads, std::move(handler), std::move(errorBody), metrics)) {}

HttpFrontEnd::~HttpFrontEnd() {
    for (auto& [fd, c] : _impl->connections) ::close(fd);
    for (int fd : {_impl->listenFd, _impl->epollFd, _impl->wakeFd})
        if (fd >= 0) ::close(fd);
}

int HttpFrontEnd::Listen(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); rc != 0) {
        error = "cannot resolve " + host + ": " + gai_strerror(rc);
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port);
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
    _impl->listenFd = fd;
    _impl->epollFd = epoll_create1(EPOLL_CLOEXEC);
    _impl->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    _impl->Watch(fd, EPOLLIN, EPOLL_CTL_ADD);
    _impl->Watch(_impl->wakeFd, EPOLLIN, EPOLL_CTL_ADD);
    return bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(bound).sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

void HttpFrontEnd::Run() {
    Impl& s = *_impl;
    std::vector<epoll_event> events(256);
    auto nextSweep = Clock::now();
    while (!s.stopping) {
        int n = epoll_wait(s.epollFd, events.data(), static_cast<int>(events.size()), 100);
        for (int i = 0; i < n; ++i) {
            int fd = events[static_cast<size_t>(i)].data.fd;
            if (fd == s.listenFd)
                s.Accept();
            else if (fd == s.wakeFd)
                s.TakeAnswered();
            else if (auto it = s.connections.find(fd); it != s.connections.end() && !it->second->busy) {
                if (it->second->unsent.empty())
                    s.Read(*it->second);
                else
                    s.WriteOn(*it->second);
            }
        }
        if (Clock::now() >= nextSweep) {
            s.Sweep();
            nextSweep = Clock::now() + std::chrono::milliseconds(100);
        }
    }
    // The requests in hand are answered before the connections close.
    s.pool.shutdown();
}

void HttpFrontEnd::Stop() {
    _impl->stopping = true;
    uint64_t one = 1;
    (void)!::write(_impl->wakeFd, &one, sizeof one);
}

} // namespace Server
