#pragma once

#include "Utils/SessionInstance.h"

#include "engine/Core/Component.h"

#include <string>

namespace Platform {
struct BackendError;
struct LoginResult;
} // namespace Platform
class BackendStore;

// Signs the player in: the platform game-services account first, then the backend with a one-time
// code from it; on success hands over to BackendStore, which loads the snapshot. Drives the login
// screen's states.
class BackendLogin : public Engine::Component {
public:
    static BackendLogin* I() { return SessionInstance<BackendLogin>::Get(); }
    // The store of the signed-in player; set at sign-in success.
    static BackendStore* Store() { return SessionInstance<BackendStore>::Get(); }
    // A store going away (with its object) is forgotten.
    static void ForgetStore(const BackendStore* store) { SessionInstance<BackendStore>::Forget(store); }

    void Start() override;
    void OnDestroy() override;

    // The login button: interactive sign-in.
    void ManualPlatformLogin();
    void ProcessAuthentication(bool success);
    void OnLoginSuccess(const Platform::LoginResult& result);
    void OnLoginFailure(const Platform::BackendError& error);

    bool SignedIn() const { return !_playerId.empty(); }
    const std::string& PlayerId() const { return _playerId; }
    bool NewlyCreated() const { return _newlyCreated; }
    int Attempts() const { return _attempts; }

private:
    std::string _playerId;
    bool _newlyCreated = false;
    bool _signingIn = false;
    int _attempts = 0;
};
