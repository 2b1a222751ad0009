/*
 * Shows one odds line by writing a name and a chance and, when a grade is given, loading the frame
 * sprite of that name.
 */
#include "UIs/Summon/UI_SummonOdds_Item.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void UI_SummonOdds_Item::Init() {
    Bind<Engine::Image, Images>();
    Bind<Engine::Text, Texts>();
}

void UI_SummonOdds_Item::Set(std::string_view grade, const std::string& name, const std::string& chance) {
    // Set may be the first call on a new row, and the lookups below need the bindings made in
    // Init.
    EnsureInit();
    if (auto* image = Get<Engine::Image>(Images::GradeImage)) {
        // Set both ways, so a row hidden by an empty grade shows its frame again when given one.
        image->Owner()->SetActive(!grade.empty());
        if (!grade.empty()) image->SetSprite(Manager::Resource().LoadSprite(grade));
    }
    if (auto* text = Get<Engine::Text>(Texts::NameText)) text->SetText(name);
    if (auto* text = Get<Engine::Text>(Texts::ChanceText)) text->SetText(chance);
}

std::string UI_SummonOdds_Item::ChanceShown() const {
    auto* text = Get<Engine::Text>(Texts::ChanceText);
    return text ? text->GetText() : "";
}
