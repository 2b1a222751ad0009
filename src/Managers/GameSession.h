#pragma once

#include "Utils/SessionState.h"

// One run of the game, or one test: owns the session's state (SessionState) and makes it current
// for its lifetime. The shipped game makes one in GameApp::Run; each test gets a fresh one.
//
// End it only after the engine's world is cleared (Application::Shutdown, or the engine's test
// reset): components that unsubscribe in OnDestroy still reach the state they were bound to.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Destroys everything the session made (newest first) and starts it empty, still current.
    void Reset();

    SessionState& State() { return _state; }

private:
    SessionState _state;
    SessionState* _previous = nullptr;
};
