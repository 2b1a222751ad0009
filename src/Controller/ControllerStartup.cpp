#include "Controller/ControllerStartup.h"

#include "Utils/SessionState.h"

#include "Controller/AccessoryController.h"
#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/LevelController.h"
#include "Controller/PlayController.h"
#include "Controller/QuestController.h"
#include "Controller/SkillController.h"
#include "Controller/WeaponController.h"

namespace {
struct Startup {
    bool started = false;
};
bool& Started() { return SessionState::Current().Get<Startup>().started; }
} // namespace

bool ControllerStartup::Started() { return ::Started(); }

void ControllerStartup::InitRoot() {
    // Set first: a constructor below may reach the root, whose start calls this again.
    if (::Started()) return;
    ::Started() = true;
    ControllerRegistry::AddReset([] { ::Started() = false; });
    WeaponController::I().Init();
    AccessoryController::I().Init();
    PlayController::I().Init();
    QuestController::I().Init();
    LevelController::I().Init();
    // Skill copies can arrive before any skill screen opens (a stage reward, the cheat console);
    // the controller must be listening by then, or a first copy is owned at level 0.
    SkillController::I();
    // The badges exist from here on: items new in this run are the ones not owned now.
    BadgeController::I();
}
