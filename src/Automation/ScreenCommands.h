#pragma once

#include "Automation/ScriptCommandSet.h"

// `open SCREEN`: opens a screen by its class name the way the game opens it (popups on top of the
// stack, the toast as its single UI).
class ScreenCommands {
public:
    static void AddTo(ScriptCommandSet& set);
};
