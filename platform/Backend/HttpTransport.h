#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// One HTTP exchange with the backend server, as HttpBackend needs it: the native build sends it
// with cpp-httplib (HttplibTransport.cpp), the browser build with the browser's own HTTP stack
// (HttpTransportBrowser.cpp), which carries the page's cookies and HTTPS.
class HttpTransport {
public:
    struct Reply {
        int Status = 0;      // 0: no answer (no connection, a timeout); Failure says why
        std::string Body;
        std::string Failure;
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        std::string Url; // http://host:port or https://host:port
        std::chrono::milliseconds Timeout{5000};
        std::string CaFile; // https: the certificate authorities to trust; empty for the system's
    };

    virtual ~HttpTransport() = default;
    // One request: GET sends no body, POST sends `body` as application/json. Never throws for a
    // missing answer; a connection that failed is not used again.
    virtual Reply Send(const std::string& method, const std::string& path, const Headers& headers,
                       const std::string& body) = 0;

    // The build's transport to the server at options.Url.
    static std::unique_ptr<HttpTransport> Open(const Options& options);
};

} // namespace Platform
