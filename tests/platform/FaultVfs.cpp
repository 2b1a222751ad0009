/*
 * Wraps SQLite's default file layer and makes chosen steps fail on demand. Install registers a
 * copy of the default layer whose Open wraps each real file in a File, and the method table
 * forwards calls to that real file. Writes, truncates and the stronger locks first ask Fails,
 * which counts steps against what Arm set. The counters are global, so steps on every file opened
 * through the layer, database and log alike, add up together. Call Install before opening a
 * database under this layer's name, and Arm just before the operation under test.
 */
#include "FaultVfs.h"

#include <atomic>
#include <sqlite3.h>

namespace FaultVfs {

namespace {

std::atomic<Kind> g_kind{Kind::None};
std::atomic<int> g_failAt{0};
std::atomic<int> g_steps{0};
std::atomic<bool> g_triggered{false};
// Also marks that Install has run. Both it and g_vfs stay alive for the whole process, because
// SQLite keeps the pointer it is given at registration.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// SQLite allocates this and sees only a sqlite3_file, so base must stay the first member for the
// cast in Real to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// True when this step of `kind` is the one to fail.
bool Fails(Kind kind) {
    if (g_kind.load() != kind) return false;
    int step = ++g_steps;
    // A lock stays taken once it is: every later try fails too, so waiting does not help.
    if (kind == Kind::Locked ? step < g_failAt.load() : step != g_failAt.load()) return false;
    g_triggered = true;
    return true;
}

// At most one of the two checks counts the step, since one kind is armed at a time. SQLITE_OK is
// 0, so callers treat a nonzero result as the fault and return before the real file is touched.
int WriteFault() {
    if (Fails(Kind::DiskFull)) return SQLITE_FULL;
    if (Fails(Kind::ReadOnly)) return SQLITE_READONLY;
    return SQLITE_OK;
}

// Frees the real handle that Open allocated; the outer File is SQLite's own memory and is left
// alone.
int Close(sqlite3_file* f) {
    int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    sqlite3_free(Real(f));
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    if (int rc = WriteFault()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = WriteFault()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) {
    // Shared locks rank below RESERVED, so readers get through and aren't counted.
    if (level >= SQLITE_LOCK_RESERVED && Fails(Kind::Locked)) return SQLITE_BUSY;
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // In WAL mode a writer takes the write lock here, not through Lock.
    if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && Fails(Kind::Locked)) return SQLITE_BUSY;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2 tells SQLite that the shared-memory methods exist, which WAL mode needs. The two nulls
// at the end belong to version 3 and aren't called.
const sqlite3_io_methods Methods = {2,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReserved,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    nullptr,
                                    nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if this is set, so it stays null until the real file
    // is open, and the failure paths here clean up themselves.
    file->base.pMethods = nullptr;
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
    if (!file->real) return SQLITE_NOMEM;
    // Cleared so that, after a failed xOpen, a non-null value means the real layer still wants its
    // xClose.
    file->real->pMethods = nullptr;
    int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK || !file->real->pMethods) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
        return rc;
    }
    file->base.pMethods = &Methods;
    return SQLITE_OK;
}

} // namespace

void Install() {
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    // Copying keeps the default layer's other functions, such as delete and access, and its
    // private data; just the name, file size and open are replaced.
    g_vfs = *g_real;
    g_vfs.zName = Name;
    g_vfs.szOsFile = sizeof(File);
    g_vfs.xOpen = Open;
    g_vfs.pNext = nullptr;
    sqlite3_vfs_register(&g_vfs, 0);
}

// The kind is cleared first and set last, so a step that starts on another thread in between finds
// nothing armed and doesn't disturb the counters.
void Arm(Kind kind, int n) {
    g_kind = Kind::None;
    g_steps = 0;
    g_failAt = n;
    g_triggered = false;
    g_kind = kind;
}

bool Triggered() { return g_triggered.load(); }
int Steps() { return g_steps.load(); }

} // namespace FaultVfs
