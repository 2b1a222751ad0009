#include "Controller/Ports/SkillBarPort.h"

#include "Utils/SessionState.h"

#include "Controller/Ports/HeadlessSkillBar.h"

namespace {
struct Binding {
    HeadlessSkillBar headless;
    SkillBarPort* port = nullptr;
};

Binding& Slot() { return SessionState::Current().Get<Binding>(); }
} // namespace

SkillBarPort& SkillBarPort::Current() {
    Binding& b = Slot();
    return b.port ? *b.port : b.headless;
}

void SkillBarPort::Set(SkillBarPort* port) { Slot().port = port; }
