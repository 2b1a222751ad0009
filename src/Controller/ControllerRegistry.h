#pragma once

#include <functional>

// Controllers live as long as their game session. Some tests want fresh controllers over the same
// records and tables mid-test, so every controller class records here how to forget its instance
// and its class-wide bindings in the current session.
class ControllerRegistry {
public:
    // Called by a controller class when it makes its instance or binds class-wide state.
    static void AddReset(std::function<void()> reset);

    // Tests only: drops every controller instance and class-wide binding of the current session,
    // newest first, so that the next use of each class binds again to the records loaded by then.
    static void ResetForTests();
};
