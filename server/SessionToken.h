#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace Server {

// The session token sign-in hands out: "s2.<player id>.<device id>.<epoch>.<expiry ms>.<HMAC-SHA-256
// of the rest>", keyed with a key derived from the server's signing key. The signature and the
// expiry are checked by any server process alone; the epoch is checked against the device's in
// the store, so a renewal or a sign-out (which move it on) revokes the token on every server.
class SessionToken {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Claims {
        std::string PlayerId;
        std::string DeviceId;
        int64_t Epoch = 0;
    };

    static std::string Issue(const std::string& signingKey, const Claims& claims, TimePoint expiresAt);
    // Why a token is refused ("malformed", "forged", "expired").
    struct Refused {
        std::string Reason;
    };
    static std::variant<Claims, Refused> Verify(const std::string& signingKey, const std::string& token, TimePoint now);
};

} // namespace Server
