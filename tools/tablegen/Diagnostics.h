#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Tablegen {

// Where a finding is: the source file, the row (the line the record starts on; the header is row 1) and the
// column (1-based, with its header name). Row or column 0 means the whole file or the whole row.
struct Location {
    std::string File;
    int Row = 0;
    int Column = 0;
    std::string ColumnName;
};

struct Diagnostic {
    bool IsError = true;
    Location Where;
    std::string Message;

    // "DIR/DbEquipments/Weapon.csv: row 5, column 3 (Grade): error: ..."
    std::string Text() const;
};

class Diagnostics {
public:
    void Error(Location where, std::string message) { _items.push_back({true, std::move(where), std::move(message)}); }
    void Warning(Location where, std::string message) {
        _items.push_back({false, std::move(where), std::move(message)});
    }
    int ErrorCount() const;
    const std::vector<Diagnostic>& Items() const { return _items; }
    void Print(std::ostream& out) const;

private:
    std::vector<Diagnostic> _items;
};

} // namespace Tablegen
