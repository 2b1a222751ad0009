#pragma once

#include <stdexcept>
#include <string>

// A saved snapshot that cannot be read: the message names the saved key ("Info", "Weapons", ...)
// and the place inside it, for example: Weapons[3].gr: expected a 32-bit integer, got "x".
class SnapshotError : public std::runtime_error {
public:
    SnapshotError(const std::string& key, const std::string& detail) : std::runtime_error(key + detail), _key(key) {}

    // The saved key the problem was found under.
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};
