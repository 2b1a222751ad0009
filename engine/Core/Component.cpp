/*
 * Keeps a component's enabled flag and reports whether it counts as active, leaving the World to
 * react to changes once there is an owner.
 */
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/World.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Engine {

Component::Component() = default;

Component::Component(bool receivesFrameCalls) : _receivesFrameCalls(receivesFrameCalls) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not reach the World.
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is changed first, so the World sees the new state.
    if (_owner) World::I().SyncEnabled(this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner && !DestroyRequested() && _owner->ActiveInHierarchy() && !_owner->PendingDestroy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace Engine
