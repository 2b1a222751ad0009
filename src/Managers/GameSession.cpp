#include "Managers/GameSession.h"

GameSession::GameSession() : _previous(SessionState::MakeCurrent(&_state)) {}

GameSession::~GameSession() {
    // Cleared while still current: a destructor that looks a slot up finds this session's.
    _state.Clear();
    SessionState::MakeCurrent(_previous);
}

void GameSession::Reset() { _state.Clear(); }
