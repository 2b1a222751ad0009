#pragma once

#include <optional>
#include <string>

namespace Platform {

// A device account a backend server issued: its id and the secret only this device and the
// server know (the server keeps it hashed). The sign-in stand-in hands it to the backend client
// as its server code, "device1.<id>.<secret>", so the game's sign-in steps stay as they are.
struct DeviceCredential {
    static constexpr size_t SecretBytes = 32; // 256 bits

    std::string Id;
    std::string Secret;

    std::string ToCode() const;
    // Nothing when `code` is not a device account's code.
    static std::optional<DeviceCredential> FromCode(const std::string& code);
    // Both parts lower-case hex, of the lengths the server issues.
    bool WellFormed() const;
};

} // namespace Platform
