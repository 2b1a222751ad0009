#pragma once

#include "platform/Backend/BackendClock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

class MainLoop;
class OverlayPresenter;

enum class SignInStatus { Success, Canceled, InternalError };

// The platform game-services sign-in stand-in. The device account lives in account.json in the data
// folder; the automatic sign-in succeeds when that account exists (or, on a device that never had
// one, when creating it automatically is allowed); the interactive sign-in asks through a confirm
// overlay and creates the account on a yes. A signed-in client hands out one-time server codes,
// signed with the key file the backend checks them with.
class GameServicesClient {
public:
    struct Options {
        std::string DataDir;
        std::string AccountFile = "account.json";
        std::string SigningKeyFile = "signin.key";
        std::chrono::seconds CodeLifetime{300};
        // The automatic sign-in makes the device account when there is none.
        bool CreateAccountAutomatically = true;
        // Test switch: the automatic sign-in fails whatever the account.
        bool FailAutomaticSignIn = false;
    };

    GameServicesClient(MainLoop& loop, std::shared_ptr<BackendClock> clock, OverlayPresenter& presenter,
                       Options options);

    void Activate() { _active = true; }
    bool IsActive() const { return _active; }
    bool IsAuthenticated() const { return !_accountId.empty(); }
    const std::string& AccountId() const { return _accountId; }

    // Results arrive on the main loop.
    void Authenticate(std::function<void(bool success)> done);
    void ManuallyAuthenticate(std::function<void(SignInStatus)> done);
    // A new one-time code for the signed-in account (empty when not signed in).
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string& code)> done);

    std::string AccountPath() const;

private:
    std::string ReadAccount() const;
    std::string CreateAccount();

    MainLoop& _loop;
    std::shared_ptr<BackendClock> _clock;
    OverlayPresenter& _presenter;
    Options _options;
    bool _active = false;
    std::string _accountId;
};

} // namespace Platform
