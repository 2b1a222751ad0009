#pragma once

// A unit ticked once per frame by the update dispatcher (the player and the monsters).
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void OnUpdate() = 0;
};
