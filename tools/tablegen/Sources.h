#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "Data/Utils/StaticTableList.h"
#include "Sheet.h"

namespace Tablegen {

template <typename List>
struct SheetTuple;
template <typename... Tables>
struct SheetTuple<DbTableList<Tables...>> {
    using Type = std::tuple<Sheet<Tables>...>;
};

// Every source sheet: the 39 tables of the login list and the six languages.
struct Sources {
    SheetTuple<StaticTableList>::Type Tables;
    std::map<Define::Language, Sheet<DbLanguage>> Languages;

    template <typename T>
    Sheet<T>& Get() {
        return std::get<Sheet<T>>(Tables);
    }
    template <typename T>
    const Sheet<T>& Get() const {
        return std::get<Sheet<T>>(Tables);
    }
};

// Tables a build may ship without rows. The game only looks shop rows up by key, for a purchase or to renew a
// purchase counter (a counter whose row left both shops is dropped), and no screen lists them yet. Every other
// table must have rows.
template <typename T>
constexpr bool MayBeEmpty =
    std::is_same_v<T, DbInGameShop> || std::is_same_v<T, DbInAppShop> || std::is_same_v<T, DbShopItem>;

// Reads every sheet that exists under `sourceDir`. Missing sheets are left !Present; a workbook folder that
// cannot be read is reported once and its sheets are left with FolderError set.
void ReadSources(const std::filesystem::path& sourceDir, Sources& sources, Diagnostics& diagnostics);

// The rules between rows and tables. Each finding names the cell it is about.
void CheckSources(const Sources& sources, Diagnostics& diagnostics);

// Text keys the screens look up by number; every language must have them.
const std::vector<int32_t>& ScreenTextKeys();

} // namespace Tablegen
