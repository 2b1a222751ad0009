/*
 * Gives the HUD screens one way to open a popup by name, with the toast as fallback when
 * PopupOpeners::Show returns false.
 */
#include "UIs/Scene/HudParts.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/PopupOpeners.h"

void HudParts::ShowToast() { Manager::UI().ShowSingleUI<UI_Toast>(); }

void HudParts::OpenPopup(const std::string& name) {
    if (!PopupOpeners::Show(name)) ShowToast();
}
