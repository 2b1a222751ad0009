#include "UIs/PopupOpeners.h"

// Each area of screens registers its popups with PopupOpeners::Add in its own function.

// Character screens (UIs/Character)
void RegisterCharacterScreens();

// Inventory screens (UIs/Inventory)
void RegisterInventoryScreens();

// Skill screens (UIs/Skill)
void RegisterSkillScreens();

// Summon and shop screens (UIs/Summon, UIs/Shop)
void RegisterSummonScreens();
void RegisterShopScreens();

// Quest and dungeon screens (UIs/Quest, UIs/Dungeon)
void RegisterQuestScreens();
void RegisterDungeonScreens();

// Cheat console (UIs/Cheat)
void RegisterCheatScreens();

// Daily check-in (UIs/Attendance)
void RegisterAttendanceScreens();
// The mailbox (UIs/Post)
void RegisterPostScreens();

void RegisterScreens() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Character
    RegisterCharacterScreens();

    // Inventory
    RegisterInventoryScreens();

    // Skill
    RegisterSkillScreens();

    // Summon and shop
    RegisterSummonScreens();
    RegisterShopScreens();

    // Quest and dungeon
    RegisterQuestScreens();
    RegisterDungeonScreens();

    // Cheat
    RegisterCheatScreens();

    // Daily check-in
    RegisterAttendanceScreens();
    // Mail
    RegisterPostScreens();
}
