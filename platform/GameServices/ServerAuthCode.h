#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace Platform {

// The one-time server authorisation code of the game-services stand-in:
// "v1.<account>.<expiry ms>.<nonce>.<HMAC-SHA-256 of the rest>". The game-services side issues it;
// the backend checks the signature and the expiry and consumes the nonce.
class ServerAuthCode {
public:
    struct Claims {
        std::string AccountId;
        int64_t ExpiresAtMs = 0;
        std::string Nonce;
    };

    static std::string Issue(const std::string& key, const std::string& accountId,
                             std::chrono::system_clock::time_point expiresAt, const std::string& nonce);
    // The claims, or why the code is refused ("forged", "expired", "malformed").
    static std::variant<Claims, std::string> Verify(const std::string& key, const std::string& code,
                                                    std::chrono::system_clock::time_point now);

    // A fresh random hex text of `bytes` bytes.
    static std::string RandomHex(size_t bytes);
};

// The signing key shared by the game-services stand-in and the backend: a hex text in a file of the
// data folder, made on first use (readable by the owner only). Throws std::runtime_error naming the
// file when it cannot be read or made.
std::string LoadOrCreateSigningKey(const std::string& path);

} // namespace Platform
