#pragma once

#include <string>
#include <string_view>

namespace Engine::FileWrite {

// Writes `bytes` as the whole content of `path`, or nothing at all: a regular file (or a new one)
// is written to PATH.tmp, flushed to disk and renamed over the old one, so a failed or cut-short
// write never leaves a partial file in place of a good one. A target that is not a regular file
// (/dev/stdout, /dev/full, a pipe) cannot be renamed over; it is written directly, every write
// and the close checked.
//
// Returns an empty text when the bytes are written, otherwise the system's reason.
std::string Replace(const std::string& path, std::string_view bytes);

} // namespace Engine::FileWrite
