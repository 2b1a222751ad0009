#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Platform {

// A request the backend turns down because of the request itself (not the storage): the kind tells
// a network front which status to answer with.
class BackendRefusal : public std::runtime_error {
public:
    enum class Kind { BadRequest, NotSignedIn, Forbidden, NotFound, Stale };

    BackendRefusal(Kind kind, const std::string& what) : std::runtime_error(what), _kind(kind) {}
    // A save whose sequence is not newer than the stored one.
    static BackendRefusal StaleSave(int64_t sequence, int64_t stored) {
        return BackendRefusal(Kind::Stale, "a save taken earlier (sequence " + std::to_string(sequence) +
                                               ") than the stored one (sequence " + std::to_string(stored) +
                                               ") is refused");
    }
    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace Platform
