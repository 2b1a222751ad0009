#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows a simulated run records: one per sample, in time order.
struct ProgressRow {
    double Seconds = 0; // simulated (game) time
    int32_t Stage = 0;
    int32_t Level = 0;
    int64_t Power = 0;
    int64_t Gold = 0;
    int64_t Dia = 0;
    int32_t Deaths = 0; // stages lost so far (the hero fell or a boss timer ran out)
};

class ProgressTable {
public:
    void Add(const ProgressRow& row) { _rows.push_back(row); }
    const std::vector<ProgressRow>& Rows() const { return _rows; }

    // The header and one line per row; the time in hours with four decimals.
    std::string Csv() const;

private:
    std::vector<ProgressRow> _rows;
};
