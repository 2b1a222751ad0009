#include "Controller/Ports/SkillUsePort.h"

#include "Managers/Manager.h"

#include <stdexcept>

namespace {
// The executor made last: the root makes one with itself, and there is one root.
SkillUsePort* g_skills = nullptr;
} // namespace

SkillUsePort::SkillUsePort() { g_skills = this; }

SkillUsePort::~SkillUsePort() {
    if (g_skills == this) g_skills = nullptr;
}

SkillUsePort& SkillUsePort::Current() {
    Manager::Init();
    if (g_skills == nullptr) throw std::logic_error("the root has no skill executor");
    return *g_skills;
}
