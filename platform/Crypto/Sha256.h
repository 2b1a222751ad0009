#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// SHA-256 and HMAC-SHA-256, enough to sign the one-time sign-in codes.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    void Update(std::string_view data);
    Digest Finish();

    static Digest Of(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);
    static std::string Hex(const Digest& digest);

private:
    void Block(const uint8_t* p);

    std::array<uint32_t, 8> _h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, 64> _buffer{};
    size_t _used = 0;
    uint64_t _bytes = 0;
};

// Compares two texts in time that does not depend on where they differ.
bool ConstantTimeEqual(std::string_view a, std::string_view b);

} // namespace Platform
