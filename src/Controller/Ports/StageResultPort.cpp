#include "Controller/Ports/StageResultPort.h"

#include "Utils/SessionState.h"

namespace {
struct Binding {
    HeadlessStageResults headless;
    StageResultPort* port = nullptr;
};

Binding& Slot() { return SessionState::Current().Get<Binding>(); }
} // namespace

StageResultPort& StageResultPort::Current() {
    Binding& b = Slot();
    return b.port ? *b.port : b.headless;
}

void StageResultPort::Set(StageResultPort* port) { Slot().port = port; }
