#include "GameRegistration.h"

#include "Field/DamageText.h"
#include "Field/Features/EquipmentLook.h"
#include "Field/Features/SpriteMaterialSetter.h"
#include "Field/ParticleStopActionHandler.h"
#include "Managers/Base/InputManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Cheat/UI_Cheat.h"
#include "UIs/Etc/UI_Fade.h"
#include "UIs/Etc/UI_Login.h"
#include "UIs/Etc/UI_LoginView.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/Etc/UI_ServiceOverlay.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Idle/UI_EnergySave.h"
#include "UIs/Idle/UI_OfflineReward.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/FieldHud.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"
#include "UIs/Stage/UI_StageRewardItem.h"
#include "UIs/Utils/RepeatingScale.h"
#include "UIs/Utils/TextLanguageIdSetter.h"

#include "engine/Prefabs/ComponentRegistry.h"

void GameRegistration::Components() {
    ResourceManager::RegisterComponents();
    Engine::ComponentRegistry::Register<UI_Login>("UI_Login");
    Engine::ComponentRegistry::Register<UI_Fade>("UI_Fade");
    UI_LoginView::Register();
    FieldHud::Register();
    Engine::ComponentRegistry::Register<DamageText>("DamageText");
    SpriteMaterialSetter::Register();
    ParticleStopActionHandler::Register();
    EquipmentLook::Register();
    Engine::ComponentRegistry::Register<RepeatingScale>("RepeatingScale");
    TextLanguageIdSetter::Register();
    Engine::ComponentRegistry::Register<UI_Quit>("UI_Quit");
    Engine::ComponentRegistry::Register<UI_Setting>("UI_Setting");
    Engine::ComponentRegistry::Register<UI_Toast>("UI_Toast");
    Engine::ComponentRegistry::Register<UI_ServiceOverlay>("UI_ServiceOverlay");
    Engine::ComponentRegistry::Register<UI_StageClear>("UI_StageClear");
    Engine::ComponentRegistry::Register<UI_StageFailed>("UI_StageFailed");
    Engine::ComponentRegistry::Register<UI_StageRewardItem>("UI_StageRewardItem");
    Engine::ComponentRegistry::Register<UI_Cheat>("UI_Cheat");
    Engine::ComponentRegistry::Register<UI_OfflineReward>("UI_OfflineReward");
    Engine::ComponentRegistry::Register<UI_EnergySave>("UI_EnergySave");
}

void GameRegistration::Keys() {
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    InputManager::BackKey().Subscribe([] {
        if (!Manager::UI().ClosePopupUI()) Manager::UI().ShowPopupUI<UI_Quit>();
    });
    InputManager::ConsoleKey().Subscribe([] {
        if (Manager::UI().GetPopupUI<UI_Cheat>())
            Manager::UI().ClosePopupUI();
        else
            PopupOpeners::Show("UI_Cheat");
    });
}
