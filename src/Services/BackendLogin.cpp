#include "Services/BackendLogin.h"

#include "Controller/SettingController.h"
#include "Services/BackendFunctions.h"
#include "Services/BackendStore.h"
#include "Services/GameServices.h"
#include "Services/LoginScreenPort.h"

#include "platform/Backend/Backend.h"
#include "platform/Config/PlatformConfig.h"
#include "platform/GameServices/GameServicesClient.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

void BackendLogin::Start() {
    SessionInstance<BackendLogin>::Set(this);
    Platform::Backend& backend = GameServices::Backend();
    if (backend.TitleId().empty()) backend.SetTitleId(GameServices::Config().Backend.TitleId);
    Platform::GameServicesClient& services = GameServices::SignIn();
    services.Activate();
    _signingIn = true;
    ++_attempts;
    services.Authenticate([this](bool success) { ProcessAuthentication(success); });
}

void BackendLogin::OnDestroy() { SessionInstance<BackendLogin>::Forget(this); }

void BackendLogin::ManualPlatformLogin() {
    if (_signingIn || SignedIn()) return;
    _signingIn = true;
    ++_attempts;
    if (LoginScreenPort* login = LoginScreenPort::Current()) login->TryLogin();
    GameServices::SignIn().ManuallyAuthenticate(
        [this](Platform::SignInStatus status) { ProcessAuthentication(status == Platform::SignInStatus::Success); });
}

void BackendLogin::ProcessAuthentication(bool success) {
    if (!success) {
        _signingIn = false;
        Engine::Log::Warning("BackendLogin: the game-services sign-in failed");
        if (LoginScreenPort* login = LoginScreenPort::Current()) login->FailLogin();
        return;
    }
    GameServices::SignIn().RequestServerSideAccess(false, [this](const std::string& code) {
        Platform::Backend& backend = GameServices::Backend();
        backend.LoginWithServerAuthCode(
            backend.TitleId(), code, true, [this](const Platform::LoginResult& r) { OnLoginSuccess(r); },
            [this](const Platform::BackendError& e) { OnLoginFailure(e); });
    });
}

void BackendLogin::OnLoginSuccess(const Platform::LoginResult& result) {
    _signingIn = false;
    _playerId = result.PlayerId;
    _newlyCreated = result.NewlyCreated;
    if (result.NewlyCreated) GameServices::LogEvent("FirstLogin");
    if (LoginScreenPort* login = LoginScreenPort::Current()) login->StartLoading();
    // The store outlives the login scene: it saves for the rest of the process.
    Engine::GameObject* holder = Engine::GameObject::Find("@Backend");
    if (!holder) {
        holder = Engine::GameObject::Create("@Backend");
        Engine::GameObject::DontDestroyOnLoad(holder);
    }
    BackendStore* store = holder->GetOrAddComponent<BackendStore>();
    SessionInstance<BackendStore>::Set(store);
    store->GetObjects();
    // The cloud-function component beside the store: it calls the title's function once it
    // starts, which needs the signed-in player.
    holder->GetOrAddComponent<BackendFunctions>();
    SettingController::SetId(result.PlayerId);
    Engine::Log::Info("BackendLogin: signed in as " + result.PlayerId);
}

void BackendLogin::OnLoginFailure(const Platform::BackendError& error) {
    _signingIn = false;
    Engine::Log::Warning("Something went wrong with your first API call.  :(");
    Engine::Log::Error("Here's some debug information:");
    Engine::Log::Error(error.Report);
    if (LoginScreenPort* login = LoginScreenPort::Current()) login->FailLogin();
}
