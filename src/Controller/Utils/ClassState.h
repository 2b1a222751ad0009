#pragma once

#include <memory>

#include "Controller/ControllerRegistry.h"

// The class-wide state S of a controller, made by S's constructor the first time the class is used
// (so the player's records must be loaded by then) and kept for the rest of the run.
template <typename S>
S& ClassState() {
    static std::unique_ptr<S> state;
    if (!state) {
        auto made = std::make_unique<S>();
        state = std::move(made);
        ControllerRegistry::AddReset([] { state.reset(); });
    }
    return *state;
}
