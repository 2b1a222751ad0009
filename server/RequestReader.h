#pragma once

#include "server/HttpLimits.h"

#include <httplib.h>
#include <optional>
#include <string>

namespace Server {

// A request the server refuses before any handler sees it: the status and why, for the client.
struct HttpRefusal {
    int Status;
    std::string Message;
};

// Reads HTTP/1.1 requests from the bytes a connection delivers, within HttpLimits: header lines
// counted and their bytes capped while they arrive (431), one Content-Length or none (400),
// no transfer or content coding (411, 415), the body capped (413). A request with a body is
// never decoded, so what is stored is what was sent, bounded by --max-body.
class RequestReader {
public:
    enum class State { Incomplete, Complete, Refused };

    explicit RequestReader(const HttpLimits& limits) : _limits(limits) {}

    // Takes bytes received and says what is buffered now.
    State Feed(const char* data, size_t size);
    // Looks again at what is buffered (after Take, for a request sent behind the last one).
    State Parse();
    bool HasBytes() const { return !_buffer.empty(); }
    // The headers are in and the client waits for "100 Continue" before it sends the body (once).
    bool TakeContinue();

    // The complete request; the bytes after it stay buffered.
    httplib::Request Take();
    bool KeepAlive() const { return _keepAlive; }
    const HttpRefusal& Refusal() const { return *_refusal; }

    // The checks on headers alone, shared with the TLS server's pre-routing.
    static std::optional<HttpRefusal> CheckHeaders(const httplib::Headers& headers, size_t maxBody);

private:
    State Refuse(int status, std::string message);
    State ParseHead(size_t end);

    const HttpLimits& _limits;
    std::string _buffer;
    std::optional<httplib::Request> _request; // its head, once the headers are in
    size_t _headBytes = 0;
    size_t _bodyBytes = 0;
    bool _keepAlive = true;
    bool _continue = false;
    std::optional<HttpRefusal> _refusal;
};

} // namespace Server
