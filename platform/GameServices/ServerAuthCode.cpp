#include "platform/GameServices/ServerAuthCode.h"

#include "platform/Crypto/Sha256.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

std::string Sign(const std::string& key, const std::string& body) { return Sha256::Hex(Sha256::Hmac(key, body)); }

bool IsHex(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string ServerAuthCode::RandomHex(size_t bytes) {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes; ++i) {
        // Keeps one random byte and writes its high half first: 0x2f becomes "2f", so the text is
        // twice as long as the byte count.
        unsigned b = rd() & 0xff;
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::string ServerAuthCode::Issue(const std::string& key, const std::string& accountId,
                                  std::chrono::system_clock::time_point expiresAt, const std::string& nonce) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(expiresAt.time_since_epoch()).count();
    // The account and the nonce must be non-empty lowercase hex, or Verify answers "malformed" for
    // a code made here.
    std::string body = "v1." + accountId + "." + std::to_string(ms) + "." + nonce;
    return body + "." + Sign(key, body);
}

std::variant<ServerAuthCode::Claims, std::string>
ServerAuthCode::Verify(const std::string& key, const std::string& code, std::chrono::system_clock::time_point now) {
    std::vector<std::string> parts;
    std::stringstream in(code);
    // getline gives no sixth part for a trailing dot; the body below then ends in an extra dot and
    // the signature no longer matches.
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    if (parts.size() != 5 || parts[0] != "v1" || !IsHex(parts[1]) || !IsHex(parts[3]) || !IsHex(parts[4]))
        return std::string("malformed");
    std::string body = code.substr(0, code.size() - parts[4].size() - 1);
    if (!ConstantTimeEqual(Sign(key, body), parts[4])) return std::string("forged");
    Claims claims{parts[1], 0, parts[3]};
    // The number has to fill the whole field: "12x" stops at the x and is malformed, as is a value
    // too large for int64_t.
    auto [end, ec] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), claims.ExpiresAtMs);
    if (ec != std::errc() || end != parts[2].data() + parts[2].size()) return std::string("malformed");
    auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    if (nowMs >= claims.ExpiresAtMs) return std::string("expired");
    return claims;
}

std::string LoadOrCreateSigningKey(const std::string& path) {
    namespace fs = std::filesystem;
    auto read = [&path]() -> std::string {
        std::ifstream in(path);
        std::string key;
        if (!(in >> key) || key.size() < 32 || !IsHex(key))
            throw std::runtime_error("the sign-in key file " + path +
                                     " does not hold a hex key of at least 16 bytes; remove it to make a new one");
        return key;
    };
    std::error_code ec;
    if (fs::exists(path, ec)) return read();
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Both sides of the sign-in may make the key at once: the first link wins, the other reads it.
    std::string key = ServerAuthCode::RandomHex(32);
    std::string temp = path + ".tmp-" + ServerAuthCode::RandomHex(6);
    {
        std::ofstream out(temp, std::ios::trunc);
        out << key << '\n';
        out.flush();
        if (!out) throw std::runtime_error("cannot write the sign-in key file " + temp);
    }
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
    fs::create_hard_link(temp, path, ec);
    std::error_code ignored;
    // A file system without hard links (the browser's memory one) has no second process to race.
    if (ec && ec != std::errc::file_exists && !fs::exists(path, ignored)) {
        ec.clear();
        fs::rename(temp, path, ec);
    }
    fs::remove(temp, ignored);
    if (ec == std::errc::file_exists) return read();
    if (ec) throw std::runtime_error("cannot write the sign-in key file " + path + ": " + ec.message());
    return key;
}

} // namespace Platform
