#include "Services/LoginScreenPort.h"

namespace {
LoginScreenPort* g_screen = nullptr;
} // namespace

LoginScreenPort* LoginScreenPort::Current() { return g_screen; }

void LoginScreenPort::Set(LoginScreenPort* screen) { g_screen = screen; }
