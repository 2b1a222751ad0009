#include "Data/DbString/DbLanguage.h"

#include "Utils/NumberFormat.h"

void DbLanguage::SetFileNameByLanguage(Define::Language language) {
    std::string_view name = EnumName(language);
    if (name.empty())
        throw DbLoadError("DbLanguage: language " + std::to_string(static_cast<int32_t>(language)) +
                          " is not a Define.Language");
    SetFileName(std::string(name));
    Load();
    // Numbers read in the texts' language.
    NumberFormat::UseLanguage(language);
}

void DbLanguage::Load() { Init(); }
