#pragma once

#include <string>

// The controllers' part of the `state` automation report: the total stats and the figures the
// rules derive (stat levels and prices, level-point values). Other controllers add their own keys.
class ControllerState {
public:
    // The section as JSON text. Before the player's records and tables are loaded it is
    // {"loaded": false}, and it never brings a controller into being early.
    static std::string Json();
    // Adds the section under "controllers" to the state report.
    static void Register();
};
