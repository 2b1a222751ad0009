#pragma once

#include "platform/Backend/BackendClock.h"
#include "platform/GameServices/DeviceCredential.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class MainLoop;
class OverlayPresenter;

enum class SignInStatus { Success, Canceled, InternalError };

// The platform game-services sign-in stand-in. The device account lives in account.json in the data
// folder; the automatic sign-in succeeds when that account exists (or, on a device that never had
// one, when creating it automatically is allowed); the interactive sign-in asks through a confirm
// overlay and creates the account on a yes. A signed-in client hands out server codes: for the
// embedded backend one-time codes signed with the key file it checks them with; for a backend
// server the device account that server issued (asked for once, then kept in device.json, which
// only the owner may read), since the server's signing key never leaves it.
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
        // With a backend server: asks it for a device account; either callback runs on the main
        // loop. Empty for the embedded backend.
        using DeviceMade = std::function<void(const DeviceCredential&)>;
        using DeviceFailed = std::function<void(const std::string& why)>;
        std::function<void(DeviceMade, DeviceFailed)> RegisterDevice;
        std::string DeviceFile = "device.json";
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
    std::string DevicePath() const;

private:
    std::string ReadAccount() const;
    std::string CreateAccount();
    // The kept device account, or nothing (with a warning naming the file) when it does not read.
    std::optional<DeviceCredential> ReadDevice() const;
    void DeviceCode(std::function<void(const std::string&)> done);

    MainLoop& _loop;
    std::shared_ptr<BackendClock> _clock;
    OverlayPresenter& _presenter;
    Options _options;
    bool _active = false;
    std::string _accountId;
};

} // namespace Platform
