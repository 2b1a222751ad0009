#pragma once

#include "Automation/ScriptCommand.h"

#include <string>
#include <vector>

class ScriptCommandSet;

// A whole script, read and checked line by line against the known commands.
class AutomationScript {
public:
    // Throws ScriptError "FILE:LINE: what is wrong" for the first bad line.
    static AutomationScript Parse(const std::string& text, const std::string& fileName,
                                  const ScriptCommandSet& commands);
    static AutomationScript Load(const std::string& path, const ScriptCommandSet& commands);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
    std::vector<ScriptCommand> _commands;
};
