#include "Controller/ControllerStartup.h"

#include "Controller/AccessoryController.h"
#include "Controller/LevelController.h"
#include "Controller/PlayController.h"
#include "Controller/QuestController.h"
#include "Controller/WeaponController.h"

void ControllerStartup::InitRoot() {
    WeaponController::I().Init();
    AccessoryController::I().Init();
    PlayController::I().Init();
    QuestController::I().Init();
    LevelController::I().Init();
}
