#include "Managers/Base/InputManager.h"

#include "Services/GameServices.h"

#include "engine/Core/SceneManager.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

namespace {
// A press shorter than this is also a click.
constexpr float ClickSeconds = 0.2f;
} // namespace

Engine::Event<>& InputManager::BackKey() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& InputManager::ConsoleKey() {
    static Engine::Event<> event;
    return event;
}

void InputManager::OnUpdate() {
    // A service overlay over everything takes the back key first.
    if (Engine::Input::BackKeyDown() && !GameServices::BackOnOverlay()) BackKey().Invoke();
    // The developer console sits on top of the field's screens only.
    if (Engine::Input::ConsoleKeyDown() && Engine::SceneManager::ActiveSceneName() == "Field") ConsoleKey().Invoke();

    // No pointer down and none to release: nothing to report, so skip the UI raycast every idle frame.
    if (!Engine::Input::PointerHeld() && !_pressed) return;
    if (Engine::Input::IsPointerOverUI() || MouseAction.Empty()) return;

    const float now = static_cast<float>(Engine::Time::Now());
    if (Engine::Input::PointerHeld()) {
        if (!_pressed) {
            MouseAction.Invoke(Define::MouseEvent::PointerDown);
            _pressedTime = now;
        }
        MouseAction.Invoke(Define::MouseEvent::Press);
        _pressed = true;
    } else {
        if (_pressed) {
            if (now < _pressedTime + ClickSeconds) MouseAction.Invoke(Define::MouseEvent::Click);
            MouseAction.Invoke(Define::MouseEvent::PointerUp);
        }
        _pressed = false;
        _pressedTime = 0;
    }
}

void InputManager::Clear() { MouseAction.Clear(); }
