#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

// The login screen: shows the sign-in button, the loading text or the touch-to-start element.
class UI_Login : public Engine::Component {
public:
    enum class State { Waiting, Failed, Loading, Ready };

    // The login screen of the loaded login scene, or null.
    static UI_Login* I() { return _instance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TryLogin();
    void FailLogin();
    void StartLoading();
    void FinishLoading();
    // Fades out and loads the field (the touch-to-start element's click).
    void LoadScene();

    State CurrentState() const { return _state; }
    const char* StateName() const;
    bool Offered() const { return _state == State::Ready; }

private:
    void Show(State state);

    static UI_Login* _instance;
    Engine::Ref<Engine::GameObject> _loginButton;
    Engine::Ref<Engine::GameObject> _loadingText;
    Engine::Ref<Engine::GameObject> _touchToStart;
    State _state = State::Waiting;
    bool _loading = false;
};
