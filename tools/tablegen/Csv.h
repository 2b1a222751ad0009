#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"

namespace Tablegen {

struct CsvRecord {
    int Line = 0; // the line the record starts on, counting from 1
    std::vector<std::string> Cells;
};

// Comma-separated records with double-quote quoting (a doubled quote inside a quoted cell is one quote; a
// quoted cell may span lines). Empty lines and records whose cells are all empty are skipped, as spreadsheet
// programs write them. A leading byte-order mark and CR LF line ends are accepted. Malformed quoting is
// reported into `diagnostics` and ends the read; below the header the finding names the column's header cell.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Diagnostics& diagnostics);

// What keeps a cell from being text the game can show: a NUL byte or bytes that are not UTF-8. Empty when the
// cell is fine. Positions are bytes of the cell, counting from 1.
std::string CellTextProblem(std::string_view cell);

} // namespace Tablegen
