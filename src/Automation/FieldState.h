#pragma once

#include <string>

// The `field` section of the automation state: where the player fights, every live monster, the
// hero, the live skill effects and the skill bar's cool-downs.
class FieldState {
public:
    static void Register();
    static std::string Json();
};
