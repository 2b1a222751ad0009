#include "server/SessionToken.h"

#include "platform/Crypto/Sha256.h"

#include <charconv>
#include <vector>

namespace Server {

namespace {

std::string Sign(const std::string& signingKey, std::string_view body) {
    // A key of its own, so a session token can never pass for anything else signed with the key.
    auto sessionKey = Platform::Sha256::Hmac(signingKey, "idle-rpg session token");
    std::string key(sessionKey.begin(), sessionKey.end());
    return Platform::Sha256::Hex(Platform::Sha256::Hmac(key, body));
}

bool IsHex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool ReadNumber(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int64_t Ms(SessionToken::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

} // namespace

std::string SessionToken::Issue(const std::string& signingKey, const Claims& claims, TimePoint expiresAt) {
    std::string body = "s2." + claims.PlayerId + "." + claims.DeviceId + "." + std::to_string(claims.Epoch) + "." +
                       std::to_string(Ms(expiresAt));
    return body + "." + Sign(signingKey, body);
}

std::variant<SessionToken::Claims, SessionToken::Refused>
SessionToken::Verify(const std::string& signingKey, const std::string& token, TimePoint now) {
    // s2 . player . device . epoch . expiry . signature
    std::vector<std::string_view> parts;
    std::string_view rest(token);
    for (size_t dot; parts.size() < 6 && (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1))
        parts.push_back(rest.substr(0, dot));
    parts.push_back(rest);
    if (parts.size() != 6 || parts[0] != "s2") return Refused{"malformed"};
    Claims claims{std::string(parts[1]), std::string(parts[2]), 0};
    int64_t expiresMs = 0;
    if (!IsHex(parts[1]) || !IsHex(parts[2]) || !IsHex(parts[5]) || !ReadNumber(parts[3], claims.Epoch) ||
        !ReadNumber(parts[4], expiresMs))
        return Refused{"malformed"};
    std::string_view signature = parts[5];
    std::string_view body(token.data(), token.size() - signature.size() - 1);
    if (!Platform::ConstantTimeEqual(Sign(signingKey, body), signature)) return Refused{"forged"};
    if (Ms(now) >= expiresMs) return Refused{"expired"};
    return claims;
}

} // namespace Server
