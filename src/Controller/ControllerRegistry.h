#pragma once

#include <functional>

// Controllers live for the whole run. Tests need a fresh world for each case, so every controller
// class records here how to forget its instance and its class-wide bindings.
class ControllerRegistry {
public:
    // Called by a controller class when it makes its instance or binds class-wide state.
    static void AddReset(std::function<void()> reset);

    // Tests only: drops every controller instance and class-wide binding, newest first, so that
    // the next use of each class binds again to the records loaded by then.
    static void ResetForTests();
};
