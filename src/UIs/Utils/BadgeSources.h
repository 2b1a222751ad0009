#pragma once

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbFieldList.h"

#include <vector>

// The fields a refresh on a badge list listens to: the list (replaced as a whole at start) and
// each of its entries (the badge controller flips entries one by one, which the list itself does
// not report).
inline std::vector<DbField<>*> BadgeSources(DbFieldList<bool>& list, std::vector<DbField<>*> more = {}) {
    std::vector<DbField<>*> fields{&list};
    for (auto& entry : list.Value()) fields.push_back(entry.get());
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}
