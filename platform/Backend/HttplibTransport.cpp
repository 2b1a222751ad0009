#include "platform/Backend/HttpTransport.h"

#include <httplib.h>

namespace Platform {

namespace {

// cpp-httplib over one kept-alive connection, opened again after a failure.
class HttplibTransport final : public HttpTransport {
public:
    explicit HttplibTransport(Options options) : _options(std::move(options)) {}

    Reply Send(const std::string& method, const std::string& path, const Headers& headers,
               const std::string& body) override {
        if (!_client) Connect();
        httplib::Headers sent(headers.begin(), headers.end());
        httplib::Result res = method == "GET" ? _client->Get(path.c_str(), sent)
                                              : _client->Post(path.c_str(), sent, body, "application/json");
        if (!res) {
            _client.reset();
            return {0, {}, httplib::to_string(res.error())};
        }
        return {res->status, res->body, {}};
    }

private:
    void Connect() {
        _client = std::make_unique<httplib::Client>(_options.Url);
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_options.Timeout).count();
        auto micros = std::chrono::duration_cast<std::chrono::microseconds>(_options.Timeout).count() % 1000000;
        _client->set_connection_timeout(seconds, micros);
        _client->set_read_timeout(seconds, micros);
        _client->set_write_timeout(seconds, micros);
        _client->set_keep_alive(true);
        // On a kept connection a body sent after its header would wait for the server's delayed ACK.
        _client->set_tcp_nodelay(true);
        if (!_options.CaFile.empty()) _client->set_ca_cert_path(_options.CaFile);
    }

    Options _options;
    std::unique_ptr<httplib::Client> _client;
};

} // namespace

std::unique_ptr<HttpTransport> HttpTransport::Open(const Options& options) {
    return std::make_unique<HttplibTransport>(options);
}

} // namespace Platform
