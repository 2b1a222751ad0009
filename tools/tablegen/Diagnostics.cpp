/*
 * Formats findings as one line each and counts the errors among them; warnings are printed but not
 * counted.
 */
#include "Diagnostics.h"

namespace Tablegen {

std::string Diagnostic::Text() const {
    std::string text = Where.File;
    if (Where.Row > 0) text += ": row " + std::to_string(Where.Row);
    if (Where.Column > 0) {
        // Without a row the column follows the file name directly, as in "a.csv: column 3".
        text += (Where.Row > 0 ? ", column " : ": column ") + std::to_string(Where.Column);
        if (!Where.ColumnName.empty()) text += " (" + Where.ColumnName + ")";
    }
    text += IsError ? ": error: " : ": warning: ";
    return text + Message;
}

int Diagnostics::ErrorCount() const {
    int n = 0;
    for (const auto& d : _items) n += d.IsError ? 1 : 0;
    return n;
}

void Diagnostics::Print(std::ostream& out) const {
    for (const auto& d : _items) out << d.Text() << '\n';
}

} // namespace Tablegen
