#pragma once

#include <optional>
#include <string>

namespace Platform {

// Small files written whole or not at all: a temporary file, flushed to disk, renamed over the old,
// the folder flushed. The file is the owner's alone (mode 0600).
class AtomicFile {
public:
    // False with `error` set when the file could not be written; the old file is then untouched.
    static bool Write(const std::string& path, const std::string& content, std::string* error = nullptr);
    static std::optional<std::string> Read(const std::string& path);
};

} // namespace Platform
