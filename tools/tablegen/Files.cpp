/*
 * Reads and writes whole files in binary mode through C stdio, so bytes pass unconverted, and
 * turns errno into the reason for a failure.
 */
#include "Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Tablegen {

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    bytes.clear();
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may overwrite errno.
    int reason = errno;
    std::fclose(file);
    if (failed) error = std::strerror(reason);
    return !failed;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // fflush pushes the buffered bytes out here, so a failed write shows up while errno still
    // holds its cause.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int reason = errno;
    // A full disk may only show when the file is closed.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        error = std::strerror(reason);
        // A partly written file is removed, so a failed call leaves no truncated output behind.
        std::remove(path.string().c_str());
    }
    return ok;
}

} // namespace Tablegen
