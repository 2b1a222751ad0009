#pragma once

// What the lower rooms leave to the top, registered once from here so that no lower file lists
// higher ones. Each is safe to call more than once.
class GameRegistration {
public:
    // The game's component types known to templates: each room's own ("Poolable", the field's
    // looks and effects, the screens) under the names the templates use.
    static void Components();
    // The screens' answers to the keys the input service raises: the back key closes the top
    // popup, or with none open asks to quit; the console key opens the cheat console, or closes
    // it when it is on top.
    static void Keys();
};
