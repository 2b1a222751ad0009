#include "Csv.h"

#include "engine/Core/Utf8.h"

namespace Tablegen {

std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
    std::vector<CsvRecord> records;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::size_t i = 0;
    int line = 1;
    // Once the header is read, a finding names the column by its header cell.
    auto at = [&](int row, int column) -> Location {
        // Stays empty until the header is stored, and for a column past its end; the finding then
        // shows only the number.
        std::string name;
        if (!records.empty() && column >= 1 && static_cast<std::size_t>(column) <= records.front().Cells.size())
            name = records.front().Cells[column - 1];
        return {file, row, column, name};
    };
    // A CR ends the line only with an LF right after it; a lone CR is cell text.
    auto atLineEnd = [&](std::size_t at) {
        return at >= text.size() || text[at] == '\n' ||
               (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
    };
    while (i < text.size()) {
        CsvRecord record;
        record.Line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string cell;
            int cellColumn = static_cast<int>(record.Cells.size()) + 1;
            if (i < text.size() && text[i] == '"') {
                // The line counter moves on inside a multi-line cell, so the opening line is kept
                // to point an unclosed quote at its start.
                int openedAt = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        diagnostics.Error(at(openedAt, cellColumn), "a quoted cell is never closed");
                        return records;
                    }
                    char c = text[i];
                    if (c == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == '\n') ++line;
                    // Drops the CR of a CR LF; the next pass stores the LF and counts the line
                    // once.
                    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                        ++i;
                        continue;
                    }
                    cell.push_back(c);
                    ++i;
                }
                if (!(i >= text.size() || text[i] == ',' || atLineEnd(i))) {
                    diagnostics.Error(at(line, cellColumn), "text after the closing quote of a quoted cell");
                    return records;
                }
            } else {
                while (i < text.size() && text[i] != ',' && !atLineEnd(i)) {
                    if (text[i] == '"') {
                        diagnostics.Error(at(line, cellColumn),
                                          "a double quote inside an unquoted cell (quote the whole cell and "
                                          "double the quote)");
                        return records;
                    }
                    cell.push_back(text[i]);
                    ++i;
                }
            }
            record.Cells.push_back(std::move(cell));
            // After a comma the loop always reads one more cell, even at the end of the text, so
            // "a," gives two cells.
            if (i < text.size() && text[i] == ',') {
                ++i;
            } else {
                if (i < text.size() && text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A line such as ",," is dropped only after the line counter has passed it, so later
        // records keep their true line numbers.
        bool allEmpty = true;
        for (const auto& c : record.Cells) allEmpty = allEmpty && c.empty();
        if (!allEmpty) records.push_back(std::move(record));
    }
    return records;
}

namespace {

std::string Hex(unsigned char b) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0xF];
}

} // namespace

std::string CellTextProblem(std::string_view cell) {
    std::size_t nul = cell.find('\0');
    std::size_t bad = Engine::Utf8::FirstInvalid(cell);
    // npos is the largest size_t, so a NUL also wins when no byte is invalid; with both present,
    // the earlier one is reported.
    if (nul != std::string_view::npos && nul < bad)
        return "a NUL byte at byte " + std::to_string(nul + 1) +
               " of the cell (saved as UTF-16, or a damaged file?); save the file as UTF-8";
    if (bad == std::string_view::npos) return "";
    return "not UTF-8: byte " + std::to_string(bad + 1) + " of the cell is " +
           Hex(static_cast<unsigned char>(cell[bad])) + " (saved as Latin-1?); save the file as UTF-8";
}

} // namespace Tablegen
