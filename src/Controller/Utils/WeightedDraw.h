#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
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

// Each row's chance under Pick, in hundredths of a percent (10000 is certain), in row order. The
// shares are exact where Pick's bound is 10000; otherwise they are rounded by largest remainder
// (earlier rows first on ties), so they always add up to 10000. A table with no weight gives
// zeros.
template <typename Key>
std::vector<int32_t> Chances(const std::vector<Row<Key>>& rows) {
    std::vector<int32_t> chances(rows.size(), 0);
    int64_t total = 0;
    for (const Row<Key>& row : rows) total += std::max(row.Weight, 0);
    if (total <= 0) return chances;
    const int64_t bound = std::min<int64_t>(total, Scale);
    // Numbers in [0, bound) each row wins, then scaled to 10000ths with the remainders kept.
    std::vector<std::pair<int64_t, size_t>> remainders;
    int64_t sum = 0, given = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        int64_t before = std::min(sum, bound);
        sum += std::max(rows[i].Weight, 0);
        int64_t won = std::min(sum, bound) - before;
        chances[i] = static_cast<int32_t>(won * Scale / bound);
        given += chances[i];
        remainders.emplace_back(won * Scale % bound, i);
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < Scale && k < remainders.size(); ++k, ++given) ++chances[remainders[k].second];
    return chances;
}

} // namespace WeightedDraw
