#pragma once

#include "UIBases/UI_Popup.h"

#include <string>
#include <vector>

// The developer console: grants any currency, copies of any weapon, accessory or skill,
// experience, or another display language, chosen in three drop-downs (category, entry, amount).
// Reached with F12 on the desktop build and with the scripts' `open UI_Cheat`; no screen opens it.
class UI_Cheat : public UI_Popup {
public:
    UI_BINDING(Dropdowns, Category, Field, Count);
    UI_BINDING(Texts, ResultText);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    // The entry drop-down back at its first option, showing the category's entries; an unknown
    // category keeps the entries it shows.
    void OnCategoryChanged(int category);
    void OnEnterCheat();

    const std::vector<std::string>& FieldOptions(int category) const { return _fieldOptions.at(category); }

private:
    void UseKoreanFont();

    std::vector<std::vector<std::string>> _fieldOptions;
};
