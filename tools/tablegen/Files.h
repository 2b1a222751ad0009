#pragma once

#include <filesystem>
#include <string>

namespace Tablegen {

// Whole-file reads and writes that say why they failed (the system's reason, as strerror gives it), so a
// finding can tell a locked file from a missing one.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::string& error);
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes, std::string& error);

} // namespace Tablegen
