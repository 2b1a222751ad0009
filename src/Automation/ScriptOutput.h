#pragma once

#include <string>
#include <string_view>

// Files a script writes (`state FILE`, `screenshot FILE`, `ui FILE`): each is written whole or
// not at all, and a failed write fails the command with the file's name and the system's reason.
namespace ScriptOutput {

// Throws std::runtime_error "cannot write 'FILE': REASON" when the bytes could not be written.
void Write(const std::string& path, std::string_view bytes);

// What the screen shows, as PNG, written to `path` as above.
void Screenshot(const std::string& path);

} // namespace ScriptOutput
