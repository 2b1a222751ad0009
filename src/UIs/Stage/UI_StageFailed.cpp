/*
 * Runs the failure banner from OnEnable: it starts opaque, waits HoldSeconds, fades over
 * FadeSeconds, then closes itself. Callbacks reach the popup through a Ref and stop if it is gone.
 */
#include "UIs/Stage/UI_StageFailed.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/CanvasGroup.h"

void UI_StageFailed::Init() {
    UI_Popup::Init();
    _canvasGroup = Owner()->GetOrAddComponent<Engine::CanvasGroup>();
}

float UI_StageFailed::Alpha() const { return _canvasGroup ? _canvasGroup->Alpha : 1.0f; }

void UI_StageFailed::OnEnable() {
    // Fetched here too, so the banner does not depend on Init having run before it is enabled.
    if (!_canvasGroup) _canvasGroup = Owner()->GetOrAddComponent<Engine::CanvasGroup>();
    _canvasGroup->Alpha = 1;
    Engine::Ref<UI_StageFailed> self(this);
    _wait = Engine::Routines::CallDelayed(
        HoldSeconds,
        [self] {
            UI_StageFailed* popup = self.Get();
            if (!popup) return;
            popup->_fade = Engine::Tweens::Float(1.0f, 0.0f, FadeSeconds, [self](float a) {
                               if (UI_StageFailed* p = self.Get())
                                   if (p->_canvasGroup) p->_canvasGroup->Alpha = a;
                           }).OnComplete([self] {
                UI_StageFailed* p = self.Get();
                if (!p) return;
                // The fade ends at 0, so full alpha is put back before closing and the object is
                // not left invisible.
                if (p->_canvasGroup) p->_canvasGroup->Alpha = 1;
                Manager::UI().CloseThisPopupUI(p);
            });
        },
        Owner());
}

// Stops a fade still running when the popup is destroyed.
void UI_StageFailed::OnDestroy() { Engine::Tweens::Kill(_fade); }
