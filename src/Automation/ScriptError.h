#pragma once

#include <stdexcept>
#include <string>

// A script that cannot be read or run; the message names the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
