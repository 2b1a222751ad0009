/*
 * Builds the summon shop by making one panel for each summon type under "Summons", and tells the
 * bottom bar when the popup closes.
 */
#include "UIs/Summon/UI_Summon.h"

#include "Data/Enums/EnumTraits.h"
#include "Data/Enums/SummonType.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Summon/UI_Summon_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/Transform.h"

void UI_Summon::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    Engine::Transform* parent = ChildByName<Engine::Transform>(Owner(), "Summons");
    // Items() follows this loop, so its order is that of the enum values.
    for (SummonType type : EnumValues<SummonType>()) {
        auto* item = Manager::UI().MakeSubItem<UI_Summon_Item>(parent);
        item->SetInfo(type);
        _items.emplace_back(item);
    }
}

void UI_Summon::WhenPopupClosed() {
    // The scene may have no bottom bar, in which case there is nothing to tell.
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}
