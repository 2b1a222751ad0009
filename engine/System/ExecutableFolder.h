#pragma once

#include <filesystem>

namespace Engine {

// The folder the running program's file is in (resources can be found relative to it, so the
// same binary runs from its build folder and from an install prefix). Empty when the system
// does not say.
std::filesystem::path ExecutableFolder();

} // namespace Engine
