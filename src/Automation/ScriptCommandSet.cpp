/*
 * Stores script commands by name, each with a check and an action, and looks them up for both
 * phases. An unknown name is returned as text by the check but thrown by the run, where the result
 * is a step and has no room for a message.
 */
#include "Automation/ScriptCommandSet.h"

#include <stdexcept>

#include "engine/System/NumberText.h"

void ScriptCommandSet::Add(const std::string& name, Checker check, Action act) {
    // Assigns through operator[], so adding a name again replaces its earlier check and action.
    _commands[name] = Entry{std::move(check), std::move(act)};
}

bool ScriptCommandSet::Has(const std::string& name) const { return _commands.count(name) != 0; }

std::string ScriptCommandSet::Check(const ScriptCommand& command) const {
    auto it = _commands.find(command.name);
    if (it == _commands.end()) return "unknown command '" + command.name + "'";
    // A command added with an empty Checker accepts any arguments; calling the empty function
    // would throw std::bad_function_call.
    return it->second.check ? it->second.check(command.args) : std::string();
}

ScriptStep ScriptCommandSet::Run(const ScriptCommand& command) const {
    auto it = _commands.find(command.name);
    if (it == _commands.end()) throw std::runtime_error("unknown command '" + command.name + "'");
    return it->second.act(command);
}

std::vector<std::string> ScriptCommandSet::Names() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [name, entry] : _commands) names.push_back(name);
    return names;
}

ScriptCommandSet::Checker ScriptCommandSet::Exactly(size_t count, std::string usage) {
    return Between(count, count, std::move(usage));
}

ScriptCommandSet::Checker ScriptCommandSet::Between(size_t min, size_t max, std::string usage) {
    // Captures by copy, since the returned checker outlives this call.
    return [min, max, usage](const std::vector<std::string>& args) -> std::string {
        if (args.size() < min || args.size() > max) return "usage: " + usage;
        return {};
    };
}

std::optional<double> ScriptCommandSet::NonNegativeNumber(const std::string& text) {
    auto value = Engine::NumberText::Decimal<double>(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

std::optional<long long> ScriptCommandSet::NonNegativeInteger(const std::string& text) {
    auto value = Engine::NumberText::Integer<long long>(text);
    // Zero passes; a negative number gives the same empty result as text that is no integer.
    if (!value || *value < 0) return std::nullopt;
    return value;
}
