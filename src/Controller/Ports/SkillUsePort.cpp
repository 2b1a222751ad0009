#include "Controller/Ports/SkillUsePort.h"

#include "Managers/Manager.h"
#include "Utils/SessionInstance.h"

#include <stdexcept>

// The executor made last in the session: the root makes one with itself, and there is one root.
SkillUsePort::SkillUsePort() { SessionInstance<SkillUsePort>::Set(this); }

SkillUsePort::~SkillUsePort() { SessionInstance<SkillUsePort>::Forget(this); }

SkillUsePort& SkillUsePort::Current() {
    Manager::Init();
    SkillUsePort* skills = SessionInstance<SkillUsePort>::Get();
    if (skills == nullptr) throw std::logic_error("the root has no skill executor");
    return *skills;
}
