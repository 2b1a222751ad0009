#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Random.h"

// A summon's weighted draw: a number in [0, 10000), then the table rows in key order with a running
// sum of their weights; the first row whose sum passes the number wins. A table whose weights add to
// less than 10000 draws in [0, its sum) instead, so the walk never runs past its last row and the rows
// keep their relative chances. A table with no weight at all cannot be drawn from.
namespace WeightedDraw {

inline constexpr int32_t Scale = 10000;

template <typename Key>
struct Row {
    Key Id;
    int32_t Weight;
};

// Rows in walk order. `table` names the table in the error.
template <typename Key>
Key Pick(const std::vector<Row<Key>>& rows, const std::string& table) {
    int64_t total = 0;
    for (const Row<Key>& row : rows) total += std::max(row.Weight, 0);
    if (total <= 0) throw std::runtime_error(table + ": no row has a chance to be drawn");
    int32_t bound = static_cast<int32_t>(std::min<int64_t>(total, Scale));
    int32_t r = Engine::Random::Range(0, bound);
    int64_t sum = 0;
    for (const Row<Key>& row : rows) {
        sum += std::max(row.Weight, 0);
        if (sum > r) return row.Id;
    }
    return rows.back().Id; // not reached: the sum passes every r below the bound
}

} // namespace WeightedDraw
