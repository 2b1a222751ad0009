#include "UIs/Etc/UI_Login.h"

#include "Data/Utils/DbLoadChecker.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Etc/UI_Fade.h"

#include "engine/Core/Log.h"
#include "engine/Core/SceneManager.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"

void UI_Login::Awake() {
    // The template's elements; a screen made without one gets empty stand-ins.
    auto child = [this](const char* name) {
        Engine::Transform* found = GetTransform()->Find(name);
        Engine::GameObject* go = found ? found->Owner() : Engine::GameObject::Create(name, Owner());
        return Engine::Ref<Engine::GameObject>(go);
    };
    _loginButton = child("PlatformLoginButton");
    _loadingText = child("LoadingText");
    _touchToStart = child("TouchToStart");
    _retryButton = child("RetryButton");
    _restoreButton = child("RestoreButton");
    _touchToStart->AddComponent<UI_EventHandler>()->OnClickHandler.Subscribe(
        [this](const UIPointerEvent&) { LoadScene(); });
    _loginButton->AddComponent<UI_EventHandler>()->OnClickHandler.Subscribe([](const UIPointerEvent&) {
        if (BackendLogin* login = BackendLogin::I()) login->ManualPlatformLogin();
    });
    _retryButton->AddComponent<UI_EventHandler>()->OnClickHandler.Subscribe([](const UIPointerEvent&) {
        if (BackendStore* store = BackendLogin::Store()) store->Retry();
    });
    _restoreButton->AddComponent<UI_EventHandler>()->OnClickHandler.Subscribe([](const UIPointerEvent&) {
        // Loading is shown only if RestoreBackup returns true; otherwise this handler leaves the
        // state as it is.
        if (BackendStore* store = BackendLogin::Store(); store && store->RestoreBackup())
            if (UI_Login* login = UI_Login::I()) login->StartLoading();
    });
    Show(State::Waiting);
}

void UI_Login::Start() {
    SessionInstance<UI_Login>::Set(this);
    LoginScreenPort::Set(this);
    // Everything may have loaded before this screen started.
    if (DbLoadChecker::I().IsFinished())
        FinishLoading();
    else
        Show(_state);
}

// Every element is set on each call, so nothing stays on from the state before; Waiting shows none
// of the five. The restore button joins the retry button in Error only when the store has offered
// a backup, which is read here and not followed afterwards.
void UI_Login::Show(State state) {
    _state = state;
    if (_loginButton) _loginButton->SetActive(state == State::Failed);
    if (_loadingText) _loadingText->SetActive(state == State::Loading);
    if (_touchToStart) _touchToStart->SetActive(state == State::Ready);
    if (_retryButton) _retryButton->SetActive(state == State::Error);
    BackendStore* store = BackendLogin::Store();
    if (_restoreButton) _restoreButton->SetActive(state == State::Error && store && store->OfferedBackup());
}

void UI_Login::OnDestroy() {
    SessionInstance<UI_Login>::Forget(this);
    if (LoginScreenPort::Current() == this) LoginScreenPort::Set(nullptr);
}

void UI_Login::TryLogin() { Show(State::Waiting); }
void UI_Login::FailLogin() { Show(State::Failed); }
void UI_Login::StartLoading() { Show(State::Loading); }

void UI_Login::ShowError(const std::string& reason) {
    // Stored before the state changes, so a reader that sees Error also finds its reason.
    _errorReason = reason;
    Show(State::Error);
}

void UI_Login::FinishLoading() {
    Show(State::Ready);
    Engine::Log::Info("login: touch to start");
}

void UI_Login::LoadScene() {
    // _loading is never reset, so a second touch during the fade can't start another one.
    if (_state != State::Ready || _loading) return;
    _loading = true;
    // To black first, then the field (at once when the fade template is missing).
    auto fade = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Fade");
    if (UI_Fade* f = fade ? fade->Instantiate(Owner())->GetComponent<UI_Fade>() : nullptr) {
        f->FadeIn([] { Engine::SceneManager::LoadScene("Field"); });
        return;
    }
    Engine::SceneManager::LoadScene("Field");
}

const char* UI_Login::StateName() const {
    switch (_state) {
    case State::Waiting: return "waiting";
    case State::Failed: return "failed";
    case State::Loading: return "loading";
    case State::Error: return "error";
    case State::Ready: return "ready";
    }
    // Reached only for a value outside the enum.
    return "waiting";
}
