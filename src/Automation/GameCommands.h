#pragma once

#include "Automation/ScriptCommandSet.h"

// The automation commands that drive the real game.
namespace GameCommands {
ScriptCommandSet Create();
}
