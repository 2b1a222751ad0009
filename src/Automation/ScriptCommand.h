#pragma once

#include <string>
#include <vector>

// One parsed line of an automation script.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};
