#pragma once

#include "server/HttpLimits.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace Server {

class ServerMetrics;

// The plain-HTTP listener: one thread waits on every connection (epoll) and reads each request
// whole, within HttpLimits, before a request thread is given it, so clients that trickle bytes or
// say nothing hold only a connection slot, and only until their deadline. The request threads run
// the handler and write the answer; keep-alive connections then go back to the waiting thread.
class HttpFrontEnd {
public:
    using Handler = std::function<void(httplib::Request&, httplib::Response&)>;
    // The body of an answer the front end gives itself (a refused request), as JSON text.
    using ErrorBody = std::function<std::string(int status, const std::string& message)>;

    // `metrics`, when given, counts the connections and the requests refused before a handler.
    HttpFrontEnd(HttpLimits limits, size_t threads, Handler handler, ErrorBody errorBody,
                 ServerMetrics* metrics = nullptr);
    ~HttpFrontEnd();
    HttpFrontEnd(const HttpFrontEnd&) = delete;
    HttpFrontEnd& operator=(const HttpFrontEnd&) = delete;

    // Binds and listens (port 0: any free one); returns the port, or -1 with `error` set.
    int Listen(const std::string& host, int port, std::string& error);
    // Serves until Stop (callable from any thread).
    void Run();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Server
