#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Cells.h"
#include "Csv.h"
#include "Diagnostics.h"
#include "Files.h"

namespace Tablegen {

// One source sheet read into records of table T, with the source row of every record.
template <typename T>
struct Sheet {
    std::string File;         // path as shown in messages
    std::string RelativePath; // Workbook/Sheet.csv
    std::string AssetName;
    bool Present = false;    // the file exists
    std::string FolderError; // why the workbook folder could not be looked into; reported once per folder
    // The header is right and every row read. Checks about the sheet as a whole (gaps, sums, references into
    // it) need this; rows with bad cells are left out of Rows, and judging the rest would only add noise.
    bool Readable = false;
    std::vector<T> Rows;
    std::vector<int> Lines; // source row of Rows[i]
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
    // Neither there nor hidden behind a folder that cannot be read.
    bool Missing() const { return !Present && FolderError.empty(); }
    bool HasKey(typename T::Key key) const {
        for (const T& r : Rows)
            if (r.Id == key) return true;
        return false;
    }
};

template <typename T>
void ReadSheetText(std::string_view text, bool rowsRequired, Sheet<T>& sheet, Diagnostics& diagnostics);

// Reads Workbook/Sheet.csv under `sourceDir` into `sheet`. With `rowsRequired`, a sheet with a header and no
// rows is an error.
template <typename T>
void ReadSheet(const std::filesystem::path& sourceDir, std::string_view workbook, std::string_view sheetName,
               bool rowsRequired, Sheet<T>& sheet, Diagnostics& diagnostics) {
    sheet.RelativePath = std::string(workbook) + "/" + std::string(sheetName) + ".csv";
    std::filesystem::path path = sourceDir / sheet.RelativePath;
    sheet.File = path.generic_string();
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Anything but "no such file" means the workbook folder itself is in the way (not a folder, no access).
    if (ec && ec != std::errc::no_such_file_or_directory) {
        sheet.FolderError = ec.message();
        return;
    }
    if (!std::filesystem::exists(status)) return;
    sheet.Present = true;
    std::string text, readError;
    if (!ReadFileBytes(path, text, readError)) {
        diagnostics.Error(sheet.AtFile(), "cannot read the file: " + readError);
        return;
    }
    ReadSheetText(text, rowsRequired, sheet, diagnostics);
}

// Reads the text of a sheet whose File is set into `sheet` (the part of ReadSheet after the file is read).
template <typename T>
void ReadSheetText(std::string_view text, bool rowsRequired, Sheet<T>& sheet, Diagnostics& diagnostics) {
    sheet.Present = true;
    sheet.Readable = false;
    sheet.Rows.clear();
    sheet.Lines.clear();
    sheet.LastLine = 1;
    for (char c : text) sheet.LastLine += c == '\n' ? 1 : 0;
    // Spreadsheet programs offer "Unicode text" next to UTF-8; every cell of such a file would fail below.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        diagnostics.Error({sheet.File, 1, 0, ""}, "the file is UTF-16 (it starts with a UTF-16 byte-order mark); "
                                                  "save it as UTF-8");
        return;
    }

    int before = diagnostics.ErrorCount();
    std::vector<CsvRecord> records = ParseCsv(text, sheet.File, diagnostics);
    if (diagnostics.ErrorCount() != before) return;
    if (records.empty()) {
        diagnostics.Error({sheet.File, 1, 0, ""}, "the header row is missing");
        return;
    }

    const std::vector<std::string_view> names = DbColumnNames<T>();
    auto nameOf = [&](std::size_t column) { return column < names.size() ? std::string(names[column]) : ""; };

    // A file saved in a legacy encoding breaks many cells at once; the first few tell the story.
    constexpr int listedTextProblems = 10;
    int textProblems = 0;
    auto cellsAreText = [&](const CsvRecord& record) {
        bool ok = true;
        for (std::size_t c = 0; c < record.Cells.size(); ++c) {
            std::string problem = CellTextProblem(record.Cells[c]);
            if (problem.empty()) continue;
            ok = false;
            if (++textProblems <= listedTextProblems)
                diagnostics.Error({sheet.File, record.Line, static_cast<int>(c) + 1, nameOf(c)}, problem);
        }
        return ok;
    };
    auto reportUnlisted = [&] {
        if (textProblems > listedTextProblems)
            diagnostics.Error(sheet.AtFile(), std::to_string(textProblems - listedTextProblems) +
                                                  " more cells are not UTF-8 text (not listed)");
    };

    const CsvRecord& header = records.front();
    if (!cellsAreText(header)) {
        reportUnlisted();
        return;
    }
    for (std::size_t c = 0; c < std::max(names.size(), header.Cells.size()); ++c) {
        std::string expected = nameOf(c);
        std::string actual = c < header.Cells.size() ? header.Cells[c] : "";
        bool present = c < header.Cells.size();
        if (present && c < names.size() && expected == actual) continue;
        std::string message;
        if (present && actual.empty())
            // Trailing commas after the last name would make every row look one cell too long.
            message = c < names.size() ? "the header cell is empty, expected " + expected
                                       : "an empty header cell after the last column " + std::string(names.back()) +
                                             " (a trailing comma?); delete the empty columns";
        else if (c >= names.size())
            message = "unexpected column \"" + actual + "\" after the last column";
        else if (!present)
            message = "column " + expected + " is missing";
        else
            message = "header is \"" + actual + "\", expected " + expected;
        diagnostics.Error({sheet.File, header.Line, static_cast<int>(c) + 1, expected}, message);
        return;
    }
    if (records.size() == 1 && rowsRequired) {
        diagnostics.Error(sheet.AtEnd(), "the sheet has a header but no rows; the game needs this table's rows");
        return;
    }

    int rowErrorsBefore = diagnostics.ErrorCount();
    std::map<typename T::Key, int> firstLine;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (!cellsAreText(record)) continue;
        if (record.Cells.size() != names.size()) {
            std::size_t column = std::min(record.Cells.size(), names.size());
            diagnostics.Error({sheet.File, record.Line, static_cast<int>(column) + 1, nameOf(column)},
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
            diagnostics.Error({sheet.File, record.Line, 1, "Id"}, "duplicate Id " + DbKeyText(row.Id) +
                                                                      " (first at row " + std::to_string(it->second) +
                                                                      ")");
            continue;
        }
        sheet.Rows.push_back(std::move(row));
        sheet.Lines.push_back(record.Line);
    }
    reportUnlisted();
    sheet.Readable = diagnostics.ErrorCount() == rowErrorsBefore;
}

} // namespace Tablegen
