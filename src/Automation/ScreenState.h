#pragma once

// The screens' sections of the state report, read from the open screens: "inventory" and "skills"
// (the grids' cards in sight), "summon" (the result and the odds), "shop" (the open tab's entries)
// and "dungeon" (the stage chooser). Each is null or {} while its screen is not open.
class ScreenState {
public:
    static void Register();
};
