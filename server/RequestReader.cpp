#include "server/RequestReader.h"

#include <charconv>

namespace Server {

namespace {

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c <= 32 || c >= 127 ||
            std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool HasToken(std::string_view list, std::string_view token) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        if (EqualsNoCase(Trim(list.substr(start, comma - start)), token)) return true;
        start = comma + 1;
    }
    return false;
}

int FromHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out += path[i];
            continue;
        }
        if (i + 2 >= path.size() || FromHex(path[i + 1]) < 0 || FromHex(path[i + 2]) < 0) return std::nullopt;
        out += static_cast<char>(FromHex(path[i + 1]) * 16 + FromHex(path[i + 2]));
        i += 2;
    }
    return out;
}

} // namespace

std::optional<HttpRefusal> RequestReader::CheckHeaders(const httplib::Headers& headers, size_t maxBody) {
    auto lengths = headers.equal_range("Content-Length");
    std::optional<uint64_t> length;
    for (auto it = lengths.first; it != lengths.second; ++it) {
        // Every value alike, or a proxy in front and this server could read different requests.
        const std::string& text = it->second;
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return HttpRefusal{400, "the Content-Length is not a whole number"};
        if (length && *length != value) return HttpRefusal{400, "the request has differing Content-Length headers"};
        length = value;
    }
    if (headers.count("Transfer-Encoding"))
        return HttpRefusal{411, "send the body with a Content-Length, not a transfer coding"};
    auto codings = headers.equal_range("Content-Encoding");
    for (auto it = codings.first; it != codings.second; ++it)
        if (!EqualsNoCase(Trim(it->second), "identity"))
            return HttpRefusal{415, "this server takes request bodies without a content coding"};
    if (length && *length > maxBody) return HttpRefusal{413, "the body is larger than this server takes"};
    return std::nullopt;
}

RequestReader::State RequestReader::Refuse(int status, std::string message) {
    _refusal = HttpRefusal{status, std::move(message)};
    _keepAlive = false;
    return State::Refused;
}

RequestReader::State RequestReader::Feed(const char* data, size_t size) {
    if (_refusal) return State::Refused;
    _buffer.append(data, size);
    return Parse();
}

RequestReader::State RequestReader::Parse() {
    if (_refusal) return State::Refused;
    if (!_request) {
        // Empty lines before a request are allowed and skipped.
        size_t skip = 0;
        while (_buffer.compare(skip, 2, "\r\n") == 0) skip += 2;
        _buffer.erase(0, skip);
        size_t end = _buffer.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (_buffer.size() > _limits.MaxHeaderBytes)
                return Refuse(431, "the request's headers are larger than this server takes");
            return State::Incomplete;
        }
        if (end + 4 > _limits.MaxHeaderBytes)
            return Refuse(431, "the request's headers are larger than this server takes");
        if (State s = ParseHead(end); s != State::Incomplete) return s;
    }
    if (_buffer.size() < _headBytes + _bodyBytes) return State::Incomplete;
    return State::Complete;
}

RequestReader::State RequestReader::ParseHead(size_t end) {
    std::string_view head(_buffer.data(), end);
    size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    size_t a = line.find(' ');
    size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos)
        return Refuse(400, "the request line is not METHOD TARGET VERSION");
    httplib::Request req;
    req.method = std::string(line.substr(0, a));
    req.target = std::string(line.substr(a + 1, b - a - 1));
    req.version = std::string(line.substr(b + 1));
    if (!IsToken(req.method) || req.target.empty() || req.target[0] != '/')
        return Refuse(400, "the request line is not METHOD TARGET VERSION");
    if (req.version != "HTTP/1.1" && req.version != "HTTP/1.0") return Refuse(505, "this server speaks HTTP/1.1");
    auto path = PercentDecoded(std::string_view(req.target).substr(0, req.target.find('?')));
    if (!path) return Refuse(400, "the request's path is not percent-encoded text");
    req.path = *path;

    size_t count = 0;
    size_t pos = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t next = head.find("\r\n", pos);
        if (next == std::string_view::npos) next = head.size();
        std::string_view field = head.substr(pos, next - pos);
        pos = next + 2;
        if (++count > _limits.MaxHeaderCount)
            return Refuse(431, "the request has more headers than this server takes (" +
                                   std::to_string(_limits.MaxHeaderCount) + ")");
        size_t colon = field.find(':');
        if (colon == std::string_view::npos || !IsToken(field.substr(0, colon)))
            return Refuse(400, "a header line is not NAME: VALUE");
        req.headers.emplace(std::string(field.substr(0, colon)), Trim(field.substr(colon + 1)));
    }
    if (req.version == "HTTP/1.1" && !req.has_header("Host")) return Refuse(400, "the request has no Host header");
    if (auto refused = CheckHeaders(req.headers, _limits.MaxBodyBytes))
        return Refuse(refused->Status, refused->Message);

    std::string connection = req.get_header_value("Connection");
    _keepAlive = req.version == "HTTP/1.1" ? !HasToken(connection, "close") : HasToken(connection, "keep-alive");
    _bodyBytes = req.has_header("Content-Length") ? std::stoull(req.get_header_value("Content-Length")) : 0;
    _continue = _bodyBytes > 0 && EqualsNoCase(req.get_header_value("Expect"), "100-continue");
    _headBytes = end + 4;
    _request = std::move(req);
    return State::Incomplete;
}

bool RequestReader::TakeContinue() {
    if (!_continue || _buffer.size() > _headBytes) return false;
    _continue = false;
    return true;
}

httplib::Request RequestReader::Take() {
    httplib::Request req = std::move(*_request);
    _request.reset();
    req.body = _buffer.substr(_headBytes, _bodyBytes);
    _buffer.erase(0, _headBytes + _bodyBytes);
    _headBytes = _bodyBytes = 0;
    _continue = false;
    return req;
}

} // namespace Server
