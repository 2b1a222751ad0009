#pragma once

#include <stdexcept>

// The field asked for the stage of a kind of play that does not exist.
class DungeonTypeError : public std::runtime_error {
public:
    DungeonTypeError() : std::runtime_error("잘못된 던전 타입") {}
};
