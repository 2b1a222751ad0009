#pragma once

// A SQLite file layer over the default one that fails the N-th storage step of a chosen kind, to
// test what a write does when the disk fills, the file turns read-only or the database is locked.
namespace FaultVfs {

constexpr const char* Name = "fault";

enum class Kind {
    None,
    DiskFull, // the N-th write or truncate reports a full disk
    ReadOnly, // the N-th write or truncate reports a read-only file
    Locked,   // from the N-th exclusive lock on, every one is refused as busy
};

// Registers the layer (once; not as the default).
void Install();
// From now on the `n`-th step of `kind` (1-based) fails; Kind::None disarms.
void Arm(Kind kind, int n);
// Whether the armed failure has happened since Arm.
bool Triggered();
// Steps of the armed kind seen since Arm.
int Steps();

} // namespace FaultVfs
