#pragma once

#include "Automation/ScriptCommandSet.h"

// Script commands for the platform services and for what the shop and cheat screens will do
// through the controllers: clock, overlay, save, save-and-exit, grant, buy, iap.
class ServiceCommands {
public:
    static void AddTo(ScriptCommandSet& set);
};
