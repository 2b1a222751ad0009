#include "Controller/Ports/FieldPort.h"

#include "Managers/Manager.h"

#include <stdexcept>

namespace {
// The field made last: the root makes one with itself, and there is one root.
FieldPort* g_field = nullptr;
} // namespace

FieldPort::FieldPort() { g_field = this; }

FieldPort::~FieldPort() {
    if (g_field == this) g_field = nullptr;
}

FieldPort& FieldPort::Current() {
    Manager::Init();
    if (g_field == nullptr) throw std::logic_error("the root has no field");
    return *g_field;
}
