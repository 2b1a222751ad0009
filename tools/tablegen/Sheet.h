#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Cells.h"
#include "Csv.h"
#include "Diagnostics.h"

namespace Tablegen {

// One source sheet read into records of table T, with the source row of every record.
template <typename T>
struct Sheet {
    std::string File;          // path as shown in messages
    std::string RelativePath;  // Workbook/Sheet.csv
    std::string AssetName;
    bool Present = false;      // the file exists
    // The header is right and every row read. Checks about the sheet as a whole (gaps, sums, references into
    // it) need this; rows with bad cells are left out of Rows, and judging the rest would only add noise.
    bool Readable = false;
    std::vector<T> Rows;
    std::vector<int> Lines;    // source row of Rows[i]
    int LastLine = 1;

    static int ColumnNumber(std::string_view column) {
        int index = 0, found = 0;
        DbForEachColumn<T>([&](const auto& c) {
            ++index;
            if (c.Name == column) found = index;
        });
        return found;
    }
    Location At(std::size_t row, std::string_view column) const {
        return {File, Lines.at(row), ColumnNumber(column), std::string(column)};
    }
    Location AtFile() const { return {File, 0, 0, ""}; }
    // After the last row: for things that are missing from the sheet.
    Location AtEnd(std::string_view column = "Id") const {
        return {File, LastLine, ColumnNumber(column), std::string(column)};
    }
    bool HasKey(typename T::Key key) const {
        for (const T& r : Rows)
            if (r.Id == key) return true;
        return false;
    }
};

template <typename T>
void ReadSheet(const std::filesystem::path& sourceDir, std::string_view workbook, std::string_view sheetName,
               Sheet<T>& sheet, Diagnostics& diagnostics) {
    sheet.RelativePath = std::string(workbook) + "/" + std::string(sheetName) + ".csv";
    std::filesystem::path path = sourceDir / sheet.RelativePath;
    sheet.File = path.generic_string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    sheet.Present = true;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        diagnostics.Error(sheet.AtFile(), "cannot be read");
        return;
    }
    for (char c : text) sheet.LastLine += c == '\n' ? 1 : 0;

    int before = diagnostics.ErrorCount();
    std::vector<CsvRecord> records = ParseCsv(text, sheet.File, diagnostics);
    if (diagnostics.ErrorCount() != before) return;
    if (records.empty()) {
        diagnostics.Error({sheet.File, 1, 0, ""}, "the header row is missing");
        return;
    }

    const std::vector<std::string_view> names = DbColumnNames<T>();
    const CsvRecord& header = records.front();
    for (std::size_t c = 0; c < std::max(names.size(), header.Cells.size()); ++c) {
        std::string expected = c < names.size() ? std::string(names[c]) : "";
        std::string actual = c < header.Cells.size() ? header.Cells[c] : "";
        if (expected == actual) continue;
        std::string message = c >= names.size()   ? "unexpected column \"" + actual + "\" after the last column"
                              : c >= header.Cells.size() ? "column " + expected + " is missing"
                                                         : "header is \"" + actual + "\", expected " + expected;
        diagnostics.Error({sheet.File, header.Line, static_cast<int>(c) + 1, expected}, message);
        return;
    }

    int rowErrorsBefore = diagnostics.ErrorCount();
    std::map<typename T::Key, int> firstLine;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.Cells.size() != names.size()) {
            diagnostics.Error({sheet.File, record.Line, static_cast<int>(std::min(record.Cells.size(), names.size())) + 1, ""},
                              "the row has " + std::to_string(record.Cells.size()) + " cells, the header " +
                                  std::to_string(names.size()));
            continue;
        }
        T row{};
        bool ok = true;
        std::size_t c = 0;
        DbForEachColumn<T>([&](const auto& column) {
            using V = std::remove_cvref_t<decltype(row.*(column.Member))>;
            std::string error;
            if (auto value = ParseCell<V>(record.Cells[c], error)) {
                row.*(column.Member) = std::move(*value);
            } else {
                diagnostics.Error({sheet.File, record.Line, static_cast<int>(c) + 1, std::string(column.Name)}, error);
                ok = false;
            }
            ++c;
        });
        if (!ok) continue;
        auto [it, inserted] = firstLine.emplace(row.Id, record.Line);
        if (!inserted) {
            diagnostics.Error({sheet.File, record.Line, 1, "Id"},
                              "duplicate Id " + DbKeyText(row.Id) + " (first at row " + std::to_string(it->second) + ")");
            continue;
        }
        sheet.Rows.push_back(std::move(row));
        sheet.Lines.push_back(record.Line);
    }
    sheet.Readable = diagnostics.ErrorCount() == rowErrorsBefore;
}

}  // namespace Tablegen
