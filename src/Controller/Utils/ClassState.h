#pragma once

#include "Controller/ControllerRegistry.h"
#include "Utils/SessionState.h"

// The class-wide state S of a controller in the current game session, made by S's constructor the
// first time the class is used (so the player's records must be loaded by then) and destroyed with
// the session, or earlier by ControllerRegistry::ResetForTests.
template <typename S>
S& ClassState() {
    SessionState& session = SessionState::Current();
    if (S* state = session.Find<S>()) return *state;
    S& state = session.Get<S>();
    ControllerRegistry::AddReset([] { SessionState::Current().Drop<S>(); });
    return state;
}
