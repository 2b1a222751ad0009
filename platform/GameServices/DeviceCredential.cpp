#include "platform/GameServices/DeviceCredential.h"

namespace Platform {

namespace {

constexpr const char* Prefix = "device1.";

bool IsHex(const std::string& s, size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string DeviceCredential::ToCode() const { return Prefix + Id + "." + Secret; }

std::optional<DeviceCredential> DeviceCredential::FromCode(const std::string& code) {
    const std::string prefix = Prefix;
    if (code.rfind(prefix, 0) != 0) return std::nullopt;
    size_t dot = code.find('.', prefix.size());
    if (dot == std::string::npos) return std::nullopt;
    DeviceCredential c{code.substr(prefix.size(), dot - prefix.size()), code.substr(dot + 1)};
    if (!c.WellFormed()) return std::nullopt;
    return c;
}

bool DeviceCredential::WellFormed() const { return IsHex(Id, 32) && IsHex(Secret, SecretBytes * 2); }

} // namespace Platform
