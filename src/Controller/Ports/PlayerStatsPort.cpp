/*
 * Hands out the player-stats port set last, or a headless object while none is set.
 */
#include "Controller/Ports/PlayerStatsPort.h"

namespace {
HeadlessPlayerStats g_headless;
PlayerStatsPort* g_port = nullptr;
} // namespace

PlayerStatsPort& PlayerStatsPort::Current() { return g_port ? *g_port : g_headless; }

void PlayerStatsPort::Set(PlayerStatsPort* port) { g_port = port; }
