#include "server/StaticSite.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Server {

namespace {

bool Accepts(const std::string& acceptEncoding, const std::string& coding) {
    std::stringstream list(acceptEncoding);
    std::string item;
    while (std::getline(list, item, ',')) {
        const size_t begin = item.find_first_not_of(" \t");
        if (begin == std::string::npos) continue;
        const size_t end = item.find_first_of(" \t;", begin);
        if (item.substr(begin, end == std::string::npos ? std::string::npos : end - begin) != coding) continue;
        // "br;q=0" turns it off.
        const size_t q = item.find("q=");
        return q == std::string::npos || std::strtod(item.c_str() + q + 2, nullptr) > 0.0;
    }
    return false;
}

bool Hashed(const std::string& name) {
    static const std::regex pattern(R"(.+\.[0-9a-f]{12}\.[A-Za-z0-9.]+)");
    return std::regex_match(name, pattern);
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

} // namespace

StaticSite::StaticSite(const std::filesystem::path& root) {
    std::error_code ec;
    _root = std::filesystem::canonical(root, ec);
    if (ec || !std::filesystem::is_directory(_root, ec))
        throw std::runtime_error("the site folder " + root.string() + " is not a folder");
}

std::string StaticSite::ContentType(const std::filesystem::path& file) {
    static const std::vector<std::pair<std::string, std::string>> types = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".webmanifest", "application/manifest+json"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".css", "text/css; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".ogg", "audio/ogg"},
        {".wav", "audio/wav"},
        {".ico", "image/x-icon"},
        {".gz", "application/gzip"},
        {".br", "application/octet-stream"},
    };
    const std::string ext = file.extension().string();
    for (const auto& [e, type] : types)
        if (e == ext) return type;
    return "application/octet-stream";
}

std::optional<std::filesystem::path> StaticSite::Inside(const std::filesystem::path& relative) const {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(_root / relative, ec);
    if (ec) return std::nullopt;
    // Symbolic links are followed by canonical(): the target must still be under the root.
    auto [rootEnd, fileAt] = std::mismatch(_root.begin(), _root.end(), file.begin(), file.end());
    if (rootEnd != _root.end()) return std::nullopt;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

StaticSite::Answer StaticSite::Serve(const std::string& method, const std::string& path,
                                     const std::string& acceptEncoding, const std::string& ifNoneMatch) const {
    Answer answer;
    if (method != "GET" && method != "HEAD") return answer;
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return answer;
    std::filesystem::path relative;
    std::stringstream steps(path.substr(1));
    std::string step;
    while (std::getline(steps, step, '/')) {
        if (step == "..") return answer;
        if (step.empty() || step == ".") continue;
        relative /= step;
    }
    if (relative.empty() || path.back() == '/') relative /= "index.html";
    const auto file = Inside(relative);
    if (!file) return answer;

    std::filesystem::path sent = *file;
    std::string coding;
    for (const auto& [name, suffix] : {std::pair<const char*, const char*>{"br", ".br"}, {"gzip", ".gz"}}) {
        if (!Accepts(acceptEncoding, name)) continue;
        if (auto packed = Inside(relative.string() + suffix)) {
            sent = *packed;
            coding = name;
            break;
        }
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(sent, ec);
    const auto mtime = std::filesystem::last_write_time(sent, ec).time_since_epoch().count();
    std::ostringstream tag;
    tag << '"' << std::hex << size << '-' << mtime << (coding.empty() ? "" : "-") << coding << '"';

    answer.Headers = {{"Content-Type", ContentType(*file)},
                      {"X-Content-Type-Options", "nosniff"},
                      {"Vary", "Accept-Encoding"},
                      {"ETag", tag.str()}};
    if (!coding.empty()) answer.Headers.emplace_back("Content-Encoding", coding);
    answer.Headers.emplace_back("Cache-Control", Hashed(file->filename().string())
                                                     ? "public, max-age=31536000, immutable"
                                                     : "no-cache");
    if (!ifNoneMatch.empty() && ifNoneMatch == tag.str()) {
        answer.Status = 304;
        return answer;
    }
    auto body = ReadWhole(sent);
    if (!body) return Answer{};
    answer.Status = 200;
    if (method == "GET") answer.Body = std::move(*body);
    return answer;
}

} // namespace Server
