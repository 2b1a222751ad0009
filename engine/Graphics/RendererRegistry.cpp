#include "engine/Graphics/RendererRegistry.h"

#include <set>

namespace Engine {

namespace {
std::set<uint64_t>& Alive() {
    static std::set<uint64_t> alive;
    return alive;
}
uint64_t nextId = 1;
} // namespace

uint64_t RendererRegistry::Register() {
    uint64_t id = nextId++;
    Alive().insert(id);
    return id;
}

void RendererRegistry::Unregister(uint64_t id) {
    Alive().erase(id);
}

bool RendererRegistry::IsAlive(uint64_t id) {
    return id != 0 && Alive().count(id) > 0;
}

} // namespace Engine
