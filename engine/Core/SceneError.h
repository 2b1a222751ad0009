#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Asking for a scene that was never registered.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
