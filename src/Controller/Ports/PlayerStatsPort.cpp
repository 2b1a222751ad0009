#include "Controller/Ports/PlayerStatsPort.h"

#include "Utils/SessionState.h"

namespace {
struct Binding {
    HeadlessPlayerStats headless;
    PlayerStatsPort* port = nullptr;
};

Binding& Slot() { return SessionState::Current().Get<Binding>(); }
} // namespace

PlayerStatsPort& PlayerStatsPort::Current() {
    Binding& b = Slot();
    return b.port ? *b.port : b.headless;
}

void PlayerStatsPort::Set(PlayerStatsPort* port) { Slot().port = port; }
