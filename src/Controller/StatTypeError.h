#pragma once

#include <stdexcept>

// A stat controller was asked for a stat type it does not hold.
class StatTypeError : public std::runtime_error {
public:
    StatTypeError() : std::runtime_error("존재하지 않는 스탯 타입") {}
};
