#pragma once

#include <cstdint>

// What a record change notification carries: the Id of the field that changed (for per-item
// records the item's Id, for single records 0).
class DbEventArgs {
public:
    explicit DbEventArgs(int32_t id) : Id(id) {}

    int32_t Id;
};
