#pragma once

#include "Automation/ScriptCommandSet.h"

// What the cheat console's item grant does, for scripts: grant-copies weapon|accessory ID COUNT.
class ItemCommands {
public:
    static void AddTo(ScriptCommandSet& set);
};
