#include "platform/Backend/HttpTransport.h"

#include <emscripten.h>

#include <cstdlib>

// The page's own XMLHttpRequest, synchronous: the browser build has no threads, so a request is
// answered within the frame that sends it (the server is the one that serves the page, a short
// way off). The answer comes back as a malloc'd "STATUS\n" + body; status 0 on a network error,
// with the reason as the body.
// clang-format off
EM_JS(char*, idle_rpg_http_send, (const char* method, const char* url, const char* headers, const char* body), {
    let status = 0, text = "";
    try {
        const xhr = new XMLHttpRequest();
        xhr.open(UTF8ToString(method), UTF8ToString(url), false);
        const lines = UTF8ToString(headers).split("\n");
        for (const line of lines) {
            const colon = line.indexOf(":");
            if (colon > 0) xhr.setRequestHeader(line.slice(0, colon), line.slice(colon + 1));
        }
        const sent = UTF8ToString(method) === "GET" ? null : UTF8ToString(body);
        if (sent !== null) xhr.setRequestHeader("Content-Type", "application/json");
        xhr.send(sent);
        status = xhr.status;
        text = status === 0 ? "no answer" : xhr.responseText;
    } catch (e) {
        status = 0;
        text = String(e && e.message || e);
    }
    const out = status + "\n" + text;
    const size = lengthBytesUTF8(out) + 1;
    const ptr = _malloc(size);
    stringToUTF8(out, ptr, size);
    return ptr;
});
// clang-format on

namespace Platform {

namespace {

class BrowserHttpTransport final : public HttpTransport {
public:
    explicit BrowserHttpTransport(Options options) : _options(std::move(options)) {}

    Reply Send(const std::string& method, const std::string& path, const Headers& headers,
               const std::string& body) override {
        std::string lines;
        for (const auto& [name, value] : headers) lines += name + ":" + value + "\n";
        char* got = idle_rpg_http_send(method.c_str(), (_options.Url + path).c_str(), lines.c_str(), body.c_str());
        std::string answer(got);
        std::free(got);
        const size_t newline = answer.find('\n');
        Reply reply;
        reply.Status = std::atoi(answer.substr(0, newline).c_str());
        std::string rest = newline == std::string::npos ? std::string() : answer.substr(newline + 1);
        if (reply.Status == 0)
            reply.Failure = rest;
        else
            reply.Body = std::move(rest);
        return reply;
    }

private:
    Options _options;
};

} // namespace

std::unique_ptr<HttpTransport> HttpTransport::Open(const Options& options) {
    return std::make_unique<BrowserHttpTransport>(options);
}

} // namespace Platform
