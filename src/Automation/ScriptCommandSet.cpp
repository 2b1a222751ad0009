#include "Automation/ScriptCommandSet.h"

#include "Automation/ScriptError.h"

#include <charconv>
#include <cmath>

void ScriptCommandSet::Add(const std::string& name, Checker check, Action act) {
    _commands[name] = Entry{std::move(check), std::move(act)};
}

bool ScriptCommandSet::Has(const std::string& name) const { return _commands.count(name) != 0; }

std::string ScriptCommandSet::Check(const ScriptCommand& command) const {
    auto it = _commands.find(command.name);
    if (it == _commands.end()) return "unknown command '" + command.name + "'";
    return it->second.check ? it->second.check(command.args) : std::string();
}

ScriptStep ScriptCommandSet::Run(const ScriptCommand& command) const {
    auto it = _commands.find(command.name);
    if (it == _commands.end()) throw ScriptError("unknown command '" + command.name + "'");
    return it->second.act(command);
}

std::vector<std::string> ScriptCommandSet::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _commands) names.push_back(name);
    return names;
}

ScriptCommandSet::Checker ScriptCommandSet::Exactly(size_t count, std::string usage) {
    return Between(count, count, std::move(usage));
}

ScriptCommandSet::Checker ScriptCommandSet::Between(size_t min, size_t max, std::string usage) {
    return [min, max, usage](const std::vector<std::string>& args) -> std::string {
        if (args.size() < min || args.size() > max) return "usage: " + usage;
        return {};
    };
}

bool ScriptCommandSet::IsNonNegativeNumber(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

bool ScriptCommandSet::IsNonNegativeInteger(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0;
}
