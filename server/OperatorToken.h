#pragma once

#include <chrono>
#include <string>

namespace Server {

// What lets a tool of the title's operator use the operator routes (sending mail) of a running
// server: "op1.<expiry ms>.<HMAC-SHA-256 of the rest>", keyed with a key derived from the signing
// key apart from the session tokens', so no player's token is ever an operator's and no operator's
// a player's. `idle-rpg-server mail token` makes one where the signing key is.
class OperatorToken {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string Issue(const std::string& signingKey, TimePoint expiresAt);
    // Empty when the token is good; otherwise why not ("malformed", "forged", "expired").
    static std::string Refusal(const std::string& signingKey, const std::string& token, TimePoint now);
};

} // namespace Server
