#pragma once

#include "Automation/ScriptCommand.h"
#include "Automation/ScriptStep.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The commands a script may use. Each checks its arguments when the script is read (so a bad
// line fails before anything runs) and acts when the runner reaches it.
class ScriptCommandSet {
public:
    // Returns an empty string when the arguments are fine, otherwise what is wrong with them.
    using Checker = std::function<std::string(const std::vector<std::string>&)>;
    using Action = std::function<ScriptStep(const ScriptCommand&)>;

    void Add(const std::string& name, Checker check, Action act);
    bool Has(const std::string& name) const;
    std::string Check(const ScriptCommand& command) const; // "" when fine
    ScriptStep Run(const ScriptCommand& command) const;
    std::vector<std::string> Names() const;

    // Argument checks shared by many commands.
    static Checker Exactly(size_t count, std::string usage);
    static Checker Between(size_t min, size_t max, std::string usage);
    // The one reading of number arguments, for the check and the action alike, so a line that
    // passes the check always runs. Empty when the text is not such a number.
    static std::optional<double> NonNegativeNumber(const std::string& text);
    static std::optional<long long> NonNegativeInteger(const std::string& text);

private:
    struct Entry {
        Checker check;
        Action act;
    };
    std::map<std::string, Entry> _commands;
};
