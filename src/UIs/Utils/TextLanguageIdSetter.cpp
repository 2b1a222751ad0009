#include "UIs/Utils/TextLanguageIdSetter.h"

#include "Data/DbString/DbLanguage.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/UI/Text.h"

#include <string>

bool TextLanguageIdSetter::Apply() {
    auto* text = GetComponent<Engine::Text>();
    // An object without a text component fails silently; only a missing row or an unloaded table
    // is logged.
    if (text == nullptr) return false;
    if (!DbLanguage::IsLoaded() || !DbLanguage::Have(id)) {
        Engine::Log::Error(Owner()->Name() + ": no language text " + std::to_string(id));
        return false;
    }
    text->SetText(DbLanguage::Get(id).Value);
    return true;
}

void TextLanguageIdSetter::Register() {
    Engine::ComponentRegistry::Register("TextLanguageIdSetter",
                                        [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
                                            // A component already on the object is reused and just
                                            // gets the id; Start applies it later.
                                            obj.GetOrAddComponent<TextLanguageIdSetter>()->id = p.Int("id");
                                        });
}
