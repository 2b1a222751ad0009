/*
 * Hands out the stage-result port set last, or a headless object while none is set.
 */
#include "Controller/Ports/StageResultPort.h"

namespace {
HeadlessStageResults g_headless;
StageResultPort* g_port = nullptr;
} // namespace

StageResultPort& StageResultPort::Current() { return g_port ? *g_port : g_headless; }

void StageResultPort::Set(StageResultPort* port) { g_port = port; }
