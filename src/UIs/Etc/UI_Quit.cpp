/*
 * Binds the three buttons of the quit dialog: two close the popup, and Yes hands over to the
 * store's SaveAndExit.
 */
#include "UIs/Etc/UI_Quit.h"

#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/Log.h"

void UI_Quit::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    auto close = [this](const UIPointerEvent&) { ClosePopupUI(); };
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition, close);
    BindEvent(Get<Engine::GameObject>(Objects::NoButton), Functions::TrueCondition, close, Define::UIEffect::Bounce);
    BindEvent(
        Get<Engine::GameObject>(Objects::YesButton), Functions::TrueCondition,
        [this](const UIPointerEvent&) { CloseGame(); }, Define::UIEffect::Bounce);
}

// This method doesn't close the popup itself. With no store there is nothing to save to, so it
// logs the error and doesn't quit.
void UI_Quit::CloseGame() {
    if (BackendStore* store = BackendLogin::Store())
        store->SaveAndExit();
    else
        Engine::Log::Error("quit: no save store to save to before leaving");
}
