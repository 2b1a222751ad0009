#include "UIs/Etc/UI_Toast.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/UI/Canvas.h"

void UI_Toast::Init() {
    UI_Scene::Init();
    GetComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
}

void UI_Toast::OnEnable() {
    // Ordered before Start, so a toast is in front from its first frame.
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(SortingOrder);
    Engine::Ref<UI_Toast> self(this);
    Engine::Routines::CallDelayed(
        Seconds,
        [self] {
            if (UI_Toast* t = self.Get()) Manager::UI().CloseSingleUI(t);
        },
        Owner());
}
