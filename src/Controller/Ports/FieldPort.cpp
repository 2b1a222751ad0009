#include "Controller/Ports/FieldPort.h"

#include "Managers/Manager.h"
#include "Utils/SessionInstance.h"

#include <stdexcept>

// The field made last in the session: the root makes one with itself, and there is one root.
FieldPort::FieldPort() { SessionInstance<FieldPort>::Set(this); }

FieldPort::~FieldPort() { SessionInstance<FieldPort>::Forget(this); }

FieldPort& FieldPort::Current() {
    Manager::Init();
    FieldPort* field = SessionInstance<FieldPort>::Get();
    if (field == nullptr) throw std::logic_error("the root has no field");
    return *field;
}
