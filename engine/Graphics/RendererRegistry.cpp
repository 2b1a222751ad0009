#include "engine/Graphics/RendererRegistry.h"

#include <set>

namespace Engine {

namespace {
// Never destroyed: caches holding textures are torn down at exit in no set order, and their
// textures still ask here.
std::set<uint64_t>& Alive() {
    static auto* alive = new std::set<uint64_t>;
    return *alive;
}
uint64_t nextId = 1;
} // namespace

uint64_t RendererRegistry::Register() {
    uint64_t id = nextId++;
    Alive().insert(id);
    return id;
}

void RendererRegistry::Unregister(uint64_t id) { Alive().erase(id); }

bool RendererRegistry::IsAlive(uint64_t id) { return id != 0 && Alive().count(id) > 0; }

} // namespace Engine
