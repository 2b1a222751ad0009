#pragma once

#include "Services/LoginScreenPort.h"
#include "Utils/SessionInstance.h"

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <string>

// The login screen: shows the sign-in button, the loading text, the load error with a retry
// button, or the touch-to-start element. It is the services' login screen (LoginScreenPort) while
// it is the one of the loaded login scene.
class UI_Login : public Engine::Component, public LoginScreenPort {
public:
    enum class State { Waiting, Failed, Loading, Error, Ready };

    // The login screen of the loaded login scene, or null.
    static UI_Login* I() { return SessionInstance<UI_Login>::Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TryLogin() override;
    void FailLogin() override;
    void StartLoading() override;
    void FinishLoading();
    // The load failed: the reason and a retry button (which loads again).
    void ShowError(const std::string& reason) override;
    const std::string& ErrorReason() const { return _errorReason; }
    // Fades out and loads the field (the touch-to-start element's click).
    void LoadScene();

    State CurrentState() const { return _state; }
    const char* StateName() const;
    bool Offered() const { return _state == State::Ready; }

private:
    void Show(State state);

    Engine::Ref<Engine::GameObject> _loginButton;
    Engine::Ref<Engine::GameObject> _loadingText;
    Engine::Ref<Engine::GameObject> _touchToStart;
    Engine::Ref<Engine::GameObject> _retryButton;
    Engine::Ref<Engine::GameObject> _restoreButton; // shown with the error when a backup is offered
    std::string _errorReason;
    State _state = State::Waiting;
    bool _loading = false;
};
