/*
 * Hands out the skill bar set last, or a headless bar that is built when first needed.
 */
#include "Controller/Ports/SkillBarPort.h"

#include "Controller/Ports/HeadlessSkillBar.h"

namespace {
SkillBarPort* g_port = nullptr;

HeadlessSkillBar& Headless() {
    static HeadlessSkillBar bar;
    return bar;
}
} // namespace

SkillBarPort& SkillBarPort::Current() { return g_port ? *g_port : Headless(); }

void SkillBarPort::Set(SkillBarPort* port) { g_port = port; }
