#pragma once

#include <cstddef>
#include <string>

namespace Platform {

// Random bytes from the operating system (getrandom), for secrets a guess must never find.
class OsRandom {
public:
    // `bytes` random bytes as lower-case hex. Throws std::runtime_error when the system gives none.
    static std::string Hex(size_t bytes);
};

} // namespace Platform
