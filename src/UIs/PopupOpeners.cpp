/*
 * Keeps a table from popup name to opener; the lookups call RegisterScreens first, so it is filled
 * before it is read.
 */
#include "UIs/PopupOpeners.h"

#include <map>

namespace {

std::map<std::string, PopupOpeners::Open>& Table() {
    // Built on first use, so Add works however early it is called.
    static std::map<std::string, PopupOpeners::Open> table;
    return table;
}

} // namespace

// A repeated name replaces the earlier opener.
void PopupOpeners::Add(const std::string& name, Open open) { Table()[name] = std::move(open); }

UI_Popup* PopupOpeners::Show(const std::string& name) {
    RegisterScreens();
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool PopupOpeners::Has(const std::string& name) {
    RegisterScreens();
    return Table().count(name) != 0;
}

std::vector<std::string> PopupOpeners::Names() {
    RegisterScreens();
    std::vector<std::string> names;
    for (const auto& [name, open] : Table()) names.push_back(name);
    return names;
}
