// Loaded into the game by the benchmarks (LD_PRELOAD): as the process ends, it writes its own
// peak resident memory (VmHWM, KiB) to the file IDLE_RPG_PEAK_FILE names. The kernel's figure
// for a child (ru_maxrss from wait4) also counts the parent's pages at the fork, so the
// benchmark's own memory would pass for the game's.
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Read once at start: the game may change its environment, and nothing it starts inherits us.
char PeakFile[4096];

__attribute__((constructor)) void Arm() {
    if (const char* file = std::getenv("IDLE_RPG_PEAK_FILE"); file && std::strlen(file) < sizeof PeakFile)
        std::strcpy(PeakFile, file);
    ::unsetenv("LD_PRELOAD");
}

// Plain system calls only: this runs while the process is being torn down.
__attribute__((destructor)) void Report() {
    if (PeakFile[0] == '\0') return;
    char status[8192];
    int in = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    ssize_t size = 0;
    for (ssize_t got; size < static_cast<ssize_t>(sizeof status) - 1 &&
                      (got = ::read(in, status + size, sizeof status - 1 - static_cast<size_t>(size))) > 0;)
        size += got;
    ::close(in);
    status[size] = '\0';
    const char* line = std::strstr(status, "\nVmHWM:");
    if (!line) return;
    line += 7;
    while (*line == ' ' || *line == '\t') ++line;
    size_t digits = std::strspn(line, "0123456789");
    if (digits == 0) return;
    int out = ::open(PeakFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return;
    ssize_t written = ::write(out, line, digits);
    (void)written;
    ::close(out);
}

} // namespace
