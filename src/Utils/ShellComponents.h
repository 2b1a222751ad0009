#pragma once

// Makes the game's shared component types known to templates ("Poolable", the login screen and
// its view, ...). Safe to call more than once.
class ShellComponents {
public:
    static void Register();
};
