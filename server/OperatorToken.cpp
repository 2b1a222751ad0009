#include "server/OperatorToken.h"

#include "platform/Crypto/Sha256.h"

#include <charconv>

namespace Server {

namespace {

int64_t Ms(OperatorToken::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

std::string Sign(const std::string& signingKey, const std::string& text) {
    auto key = Platform::Sha256::Hmac(signingKey, "idle-rpg operator token");
    std::string derived(key.begin(), key.end());
    return Platform::Sha256::Hex(Platform::Sha256::Hmac(derived, text));
}

} // namespace

std::string OperatorToken::Issue(const std::string& signingKey, TimePoint expiresAt) {
    std::string text = "op1." + std::to_string(Ms(expiresAt));
    return text + "." + Sign(signingKey, text);
}

std::string OperatorToken::Refusal(const std::string& signingKey, const std::string& token, TimePoint now) {
    size_t a = token.find('.');
    size_t b = a == std::string::npos ? a : token.find('.', a + 1);
    if (b == std::string::npos || token.compare(0, a, "op1") != 0 || token.find('.', b + 1) != std::string::npos)
        return "malformed";
    std::string_view expiry(token.data() + a + 1, b - a - 1);
    int64_t expiresMs = 0;
    auto [end, ec] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), expiresMs);
    if (expiry.empty() || ec != std::errc() || end != expiry.data() + expiry.size()) return "malformed";
    if (!Platform::ConstantTimeEqual(Sign(signingKey, token.substr(0, b)), token.substr(b + 1))) return "forged";
    if (Ms(now) >= expiresMs) return "expired";
    return {};
}

} // namespace Server
