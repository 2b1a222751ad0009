#pragma once

#include <string>

#include "engine/System/BadInputError.h"

// A script that cannot be read or run: "FILE:LINE: what is wrong" (no line for the file as a whole).
class ScriptError : public Engine::BadInputError {
public:
    ScriptError(const std::string& file, int line, const std::string& problem)
        : Engine::BadInputError(file, line > 0 ? ":" + std::to_string(line) : std::string(), problem) {}
};
