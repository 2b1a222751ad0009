#pragma once

#include "engine/Resources/ComponentRegistry.h"

#include <map>
#include <string>

namespace Engine {

// The UI components templates can name, with their properties (docs/PREFABS.md lists them).
class UIComponents {
public:
    static void AddTo(std::map<std::string, ComponentRegistry::Factory>& factories);
};

} // namespace Engine
