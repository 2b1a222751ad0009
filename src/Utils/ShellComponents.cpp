#include "Utils/ShellComponents.h"

#include "Field/Features/EquipmentLook.h"
#include "Managers/Base/Poolable.h"
#include "UIs/Etc/UI_Fade.h"
#include "UIs/Etc/UI_Login.h"
#include "UIs/Etc/UI_LoginView.h"
#include "UIs/Utils/DamageText.h"
#include "Utils/ParticleStopActionHandler.h"
#include "Utils/SpriteMaterialSetter.h"

#include "engine/Resources/ComponentRegistry.h"

void ShellComponents::Register() {
    Engine::ComponentRegistry::Register<Poolable>("Poolable");
    Engine::ComponentRegistry::Register<UI_Login>("UI_Login");
    Engine::ComponentRegistry::Register<UI_Fade>("UI_Fade");
    UI_LoginView::Register();
    Engine::ComponentRegistry::Register<DamageText>("DamageText");
    SpriteMaterialSetter::Register();
    ParticleStopActionHandler::Register();
    EquipmentLook::Register();
}
