/*
 * Makes and checks session tokens that carry the player and expiry themselves, under an HMAC
 * signature, so no session is stored here. Issue and Verify need the same signing key; Verify
 * checks form, then signature, then expiry.
 */
#include "server/SessionToken.h"

#include "platform/Crypto/Sha256.h"

#include <charconv>

namespace Server {

namespace {

std::string Sign(const std::string& signingKey, const std::string& body) {
    // A key of its own, so a session token can never pass for a sign-in code or the other way round.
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

int64_t Ms(SessionToken::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

} // namespace

// playerId must be non-empty lower-case hex, or Verify will call the token malformed.
std::string SessionToken::Issue(const std::string& signingKey, const std::string& playerId, TimePoint expiresAt) {
    std::string body = "s1." + playerId + "." + std::to_string(Ms(expiresAt));
    return body + "." + Sign(signingKey, body);
}

std::variant<std::string, SessionToken::Refused> SessionToken::Verify(const std::string& signingKey,
                                                                      const std::string& token, TimePoint now) {
    // s1 . player . expiry . signature
    size_t a = token.find('.');
    // A missing dot carries npos forward, so testing c covers all three. In "s1.ab12.5000.9f" the
    // dots are at 2, 7 and 12.
    size_t b = a == std::string::npos ? a : token.find('.', a + 1);
    size_t c = b == std::string::npos ? b : token.find('.', b + 1);
    if (c == std::string::npos || token.find('.', c + 1) != std::string::npos || token.compare(0, a, "s1") != 0)
        return Refused{"malformed"};
    std::string_view player(token.data() + a + 1, b - a - 1);
    std::string_view expiry(token.data() + b + 1, c - b - 1);
    std::string_view signature(token.data() + c + 1, token.size() - c - 1);
    if (!IsHex(player) || !IsHex(signature) || expiry.empty()) return Refused{"malformed"};
    int64_t expiresMs = 0;
    auto [end, ec] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), expiresMs);
    if (ec != std::errc() || end != expiry.data() + expiry.size()) return Refused{"malformed"};
    // Signs the text before the last dot, the same body Issue signed. Checking this before the
    // expiry means only a genuine token is reported as expired.
    if (!Platform::ConstantTimeEqual(Sign(signingKey, token.substr(0, c)), signature)) return Refused{"forged"};
    // The expiry moment itself is too late: with 5000, 4999 passes and 5000 does not.
    if (Ms(now) >= expiresMs) return Refused{"expired"};
    return std::string(player);
}

} // namespace Server
