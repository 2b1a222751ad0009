#include "Managers/Base/InputManager.h"

#include "Managers/Manager.h"
#include "Services/GameServices.h"
#include "UIBases/UIManager.h"
#include "UIs/Cheat/UI_Cheat.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/PopupOpeners.h"

#include "engine/Core/SceneManager.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

namespace {
// A press shorter than this is also a click.
constexpr float ClickSeconds = 0.2f;
} // namespace

void InputManager::OnUpdate() {
    // A service overlay over everything takes the back key first.
    if (Engine::Input::BackKeyDown() && !GameServices::BackOnOverlay()) {
        if (!Manager::UI().ClosePopupUI()) Manager::UI().ShowPopupUI<UI_Quit>();
    }
    // The developer console, on top of the field's screens; pressed again while on top, it closes.
    if (Engine::Input::ConsoleKeyDown() && Engine::SceneManager::ActiveSceneName() == "Field") {
        if (Manager::UI().GetPopupUI<UI_Cheat>())
            Manager::UI().ClosePopupUI();
        else
            PopupOpeners::Show("UI_Cheat");
    }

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
