#pragma once

#include <cstdint>
#include <string>

#include "Data/Utils/DbModel.h"
#include "Utils/Define.h"

// The display texts of one language. The asset is named after the language ("Korean", "English", ...).
class DbLanguage : public DbModel<DbLanguage, int32_t> {
public:
    // AssetName is empty: the language picks the asset.
    DB_TABLE(DbLanguage, "", "DbStrings");

    std::string Value;

    // The language comes from the settings record once that exists; callers pass it in.
    static void SetFileNameByLanguage(Define::Language language);
    // Loads the asset named by the last SetFileNameByLanguage; it does not choose a name itself.
    static void Load();

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Value)); }
};
