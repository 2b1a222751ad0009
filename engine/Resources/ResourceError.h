#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A resource that exists but cannot be used (malformed template, atlas or style file).
// The message names the file and, where it applies, the field.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
