#include "engine/System/ExecutableFolder.h"

#include "engine/System/SystemCalls.h"

namespace Engine {

std::filesystem::path ExecutableFolder() { return SystemCalls::ExecutableFolder(); }

} // namespace Engine
