#pragma once

// How the controllers come into being when the field starts: the weapon, accessory, play, quest and
// level controllers in this order (each constructor subscribes what it watches), then the first
// stage is set. The other controllers are made by their first use.
class ControllerStartup {
public:
    // The player's records and the tables must be loaded.
    static void InitField();
};
