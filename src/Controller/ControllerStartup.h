#pragma once

// How the controllers come into being when the root starts: the weapon, accessory, play, quest and
// level controllers in this order (each constructor subscribes what it watches); the field then
// sets the first stage. The other controllers are made by their first use.
class ControllerStartup {
public:
    // The root's part: the weapon, accessory, play, quest and level controllers, in this order,
    // once per run (later calls do nothing). The player's records and the tables must be loaded.
    static void InitRoot();
    static bool Started();
};
