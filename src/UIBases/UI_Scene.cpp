/*
 * Sets up a scene screen's canvas, passing false where popups pass true.
 */
#include "UIBases/UI_Scene.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"

void UI_Scene::Init() { Manager::UI().SetCanvas(Owner(), NeedRaycast(), false); }
