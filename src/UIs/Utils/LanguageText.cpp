/*
 * Looks up a text by id, asking for the row only once the table is known to be loaded.
 */
#include "UIs/Utils/LanguageText.h"

#include "Data/DbString/DbLanguage.h"

#include "engine/Core/Log.h"

std::string LanguageText(int32_t id) {
    if (DbLanguage::IsLoaded() && DbLanguage::Have(id)) return DbLanguage::Get(id).Value;
    Engine::Log::Error("screens: no language text " + std::to_string(id));
    return {};
}
