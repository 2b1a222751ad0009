#pragma once

#include <string>

// What the sign-in and the load of the save show on the login screen. The login screen sets
// itself while it is up (the services know no screen); with none up, nothing is shown.
class LoginScreenPort {
public:
    virtual ~LoginScreenPort() = default;

    // A sign-in started, failed, or went through and the save is loading.
    virtual void TryLogin() = 0;
    virtual void FailLogin() = 0;
    virtual void StartLoading() = 0;
    // The load failed: the reason, with a way to try again.
    virtual void ShowError(const std::string& reason) = 0;

    // The login screen up now, or null.
    static LoginScreenPort* Current();
    // Not owned; nullptr when the screen goes.
    static void Set(LoginScreenPort* screen);
};
