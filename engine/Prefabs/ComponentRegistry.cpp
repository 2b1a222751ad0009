#include "engine/Prefabs/ComponentRegistry.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}

} // namespace

void ComponentRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

void ComponentRegistry::RegisterDefault(const std::string& type, Factory factory) {
    Factories().try_emplace(type, std::move(factory));
}

bool ComponentRegistry::Has(const std::string& type) { return Factories().count(type) > 0; }

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> types;
    for (const auto& [name, factory] : Factories()) types.push_back(name);
    return types;
}

} // namespace Engine
