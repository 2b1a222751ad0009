#pragma once

#include <string>

// What the level, stage and badge rules derive, for the controllers' part of the `state` report:
// the combat power, the level and the next level's need, the stage being played and the badges.
class ProgressionState {
public:
    // A JSON object; empty ({}) until the records and tables these rules read are loaded, and
    // {"progressionError": ...} when a row they need is missing. Reading it brings no controller of
    // these rules into being.
    static std::string Json();
};
