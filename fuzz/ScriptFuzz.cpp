// Automation scripts: every line is read and checked, or the script is refused with ScriptError;
// the commands that only let time pass or check the state then run on what passed the check.
#include "FuzzTarget.h"

#include "Automation/AutomationScript.h"
#include "Automation/GameCommands.h"
#include "Automation/ScriptError.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    static const ScriptCommandSet commands = GameCommands::Create();
    AutomationScript script;
    try {
        script = AutomationScript::Parse(std::string(Fuzz::Text(data, size)), "fuzz.txt", commands);
    } catch (const ScriptError&) {
        return 0;
    }
    for (const ScriptCommand& command : script.Commands()) {
        if (command.name != "wait" && command.name != "frames" && command.name != "expect") continue;
        try {
            (void)commands.Run(command);
        } catch (const std::runtime_error&) {
            // A failed expect: the game's own message. A library exception is not caught here.
        }
    }
    return 0;
}
