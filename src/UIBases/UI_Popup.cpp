/*
 * Routes a popup's canvas set-up and its closing through the UI manager.
 */
#include "UIBases/UI_Popup.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"

void UI_Popup::Init() { Manager::UI().SetCanvas(Owner(), NeedRaycast(), true); }

void UI_Popup::ClosePopupUI() { Manager::UI().ClosePopupUI(this); }
