/*
 * Puts new content at a path by writing and flushing a sibling temporary file and then renaming
 * it, with a direct write for devices and pipes. Failures travel as text taken from errno right
 * after the failing call, before another call can change it; an empty text means success.
 */
#include "engine/System/FileWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Engine::FileWrite {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// write may accept only part of the bytes, so the loop moves on by what was taken. EINTR means a
// signal came before any byte was written, so the same piece is tried again.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Writes, then closes; the first failure's reason, or empty.
std::string WriteAndClose(int fd, std::string_view bytes, bool sync) {
    std::string error;
    if (!WriteAll(fd, bytes) || (sync && ::fsync(fd) != 0)) error = ErrnoText();
    // The close runs even after a failed write, so the descriptor is released; its own error
    // counts only if nothing failed earlier.
    if (::close(fd) != 0 && error.empty()) error = ErrnoText();
    return error;
}

} // namespace

std::string Replace(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "no file name";
    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "it is a folder";
    if (exists && !S_ISREG(st.st_mode)) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return ErrnoText();
        return WriteAndClose(fd, bytes, false);
    }

    // Through a link, the file it names is the one replaced.
    struct stat link {};
    std::error_code ec;
    bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    // Renaming onto the link's own path would put a regular file where the link was.
    fs::path target = isLink ? fs::weakly_canonical(path, ec) : fs::path(path);
    if (ec) return ec.message();
    // The temporary file shares the target's folder because rename does not work across file
    // systems.
    fs::path tmp = target;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText();
    std::string error = WriteAndClose(fd, bytes, true);
    if (error.empty() && ::rename(tmp.c_str(), target.c_str()) != 0) error = ErrnoText();
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    // Make the rename itself durable; failing here loses nothing already on disk.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace Engine::FileWrite
