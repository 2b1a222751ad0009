#pragma once

#include <string>

#include "engine/System/BadInputError.h"

// A saved snapshot that cannot be read: the message names the saved key ("Info", "Weapons", ...)
// and the place inside it, for example: Weapons[3].gr: expected a 32-bit integer, got "x".
class SnapshotError : public Engine::BadInputError {
public:
    SnapshotError(const std::string& key, const std::string& path, const std::string& problem)
        : Engine::BadInputError(key, path, problem) {}

    // The saved key the problem was found under.
    const std::string& Key() const { return Source(); }
};
