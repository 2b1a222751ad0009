#pragma once

// What the game's rooms hand up to be named, registered once from the top so that no lower file
// lists higher ones. Safe to call more than once.
class GameRegistration {
public:
    // The game's component types known to templates: each room's own ("Poolable", the field's
    // looks and effects, the screens) under the names the templates use.
    static void Components();
};
