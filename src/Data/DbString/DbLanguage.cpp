/*
 * Chooses the text asset by language name and loads it, rejecting a value without a name before
 * the file name changes.
 */
#include "Data/DbString/DbLanguage.h"

void DbLanguage::SetFileNameByLanguage(Define::Language language) {
    std::string_view name = EnumName(language);
    if (name.empty())
        throw DbLoadError("DbLanguage: language " + std::to_string(static_cast<int32_t>(language)) +
                          " is not a Define.Language");
    SetFileName(std::string(name));
    Load();
}

void DbLanguage::Load() { Init(); }
