#pragma once

#include "Controller/ControllerRegistry.h"

// The class-wide state S of a controller, made by S's constructor the first time the class is used
// (so the player's records must be loaded by then) and kept for the rest of the run. It is never
// destroyed at exit: handlers that still run while the world is torn down may reach it.
template <typename S>
S& ClassState() {
    static S* state = nullptr;
    if (!state) {
        state = new S();
        ControllerRegistry::AddReset([] {
            S* old = state;
            state = nullptr;
            delete old;
        });
    }
    return *state;
}
