#include "Services/LoginScreenPort.h"

#include "Utils/SessionInstance.h"

LoginScreenPort* LoginScreenPort::Current() { return SessionInstance<LoginScreenPort>::Get(); }

void LoginScreenPort::Set(LoginScreenPort* screen) { SessionInstance<LoginScreenPort>::Set(screen); }
