#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Post/UI_Post.h"

void RegisterPostScreens() {
    PopupOpeners::Add("UI_Post", [] { return Manager::UI().ShowPopupUI<UI_Post>(); });
}
