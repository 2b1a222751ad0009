#pragma once

#include "Automation/AutomationScript.h"
#include "Automation/ScriptCommandSet.h"

#include <cstddef>

// Steps through a script between frames: runs commands until one lets time pass.
class ScriptRunner {
public:
    ScriptRunner(AutomationScript script, const ScriptCommandSet& commands);

    // Called before every frame with the current game time and frame number.
    // Returns false once the script has quit or ended.
    bool BeforeFrame(double now, long long frame);
    bool Finished() const { return _finished; }
    // The line of the command the script would run next (0 when none is left).
    int NextLine() const;

private:
    AutomationScript _script;
    const ScriptCommandSet& _commands;
    size_t _next = 0;
    bool _finished = false;
    bool _waitingTime = false;
    double _resumeAt = 0;
    long long _resumeFrame = -1;
};
