// Reading every sheet instantiates the CSV reader once per table; it sits in its own file so
// it compiles beside the encoding and the checks instead of after them.
#include "Sources.h"

namespace Tablegen {

namespace fs = std::filesystem;

void ReadSources(const fs::path& sourceDir, Sources& sources, Diagnostics& diagnostics) {
    StaticTableList::ForEach([&]<typename T>() {
        ReadSheet(sourceDir, T::Workbook, T::AssetName, sources.Get<T>(), diagnostics);
        sources.Get<T>().AssetName = std::string(T::AssetName);
    });
    for (Define::Language language : EnumValues<Define::Language>()) {
        Sheet<DbLanguage>& sheet = sources.Languages[language];
        ReadSheet(sourceDir, DbLanguage::Workbook, EnumName(language), sheet, diagnostics);
        sheet.AssetName = std::string(EnumName(language));
    }
}

}  // namespace Tablegen
