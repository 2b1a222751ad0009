#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace Server {

// The session token sign-in hands out: "s1.<player id>.<expiry ms>.<HMAC-SHA-256 of the rest>",
// keyed with a key derived from the server's signing key. Nothing about a session is kept in the
// server process or the database, so any server process of a deployment checks any token.
class SessionToken {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string Issue(const std::string& signingKey, const std::string& playerId, TimePoint expiresAt);
    // The player id, or why the token is refused ("malformed", "forged", "expired").
    struct Refused {
        std::string Reason;
    };
    static std::variant<std::string, Refused> Verify(const std::string& signingKey, const std::string& token,
                                                     TimePoint now);
};

} // namespace Server
