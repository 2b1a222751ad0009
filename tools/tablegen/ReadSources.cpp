// Reading every sheet instantiates the CSV reader once per table; it sits in its own file so
// it compiles beside the encoding and the checks instead of after them.
#include <set>

#include "Sources.h"

namespace Tablegen {

namespace fs = std::filesystem;

void ReadSources(const fs::path& sourceDir, Sources& sources, Diagnostics& diagnostics) {
    std::set<std::string> reportedFolders;
    auto folderFault = [&](std::string_view workbook, const std::string& error) {
        if (error.empty() || !reportedFolders.emplace(workbook).second) return;
        diagnostics.Error({(sourceDir / workbook).generic_string(), 0, 0, ""}, "cannot read the folder: " + error);
    };
    StaticTableList::ForEach([&]<typename T>() {
        Sheet<T>& sheet = sources.Get<T>();
        ReadSheet(sourceDir, T::Workbook, T::AssetName, !MayBeEmpty<T>, sheet, diagnostics);
        sheet.AssetName = std::string(T::AssetName);
        folderFault(T::Workbook, sheet.FolderError);
    });
    for (Define::Language language : EnumValues<Define::Language>()) {
        Sheet<DbLanguage>& sheet = sources.Languages[language];
        ReadSheet(sourceDir, DbLanguage::Workbook, EnumName(language), true, sheet, diagnostics);
        sheet.AssetName = std::string(EnumName(language));
        folderFault(DbLanguage::Workbook, sheet.FolderError);
    }
}

} // namespace Tablegen
