#pragma once

#include "UIBases/UI_Popup.h"

#include <string>

class DbUserSkill;
class UI_EquipSkill;
namespace Engine {
class RecyclingList;
}

// The skill grid: one card per skill of the table, through a recycling list of card rows, the
// slot-replacement panel, and the preview a held card shows.
class UI_SkillInventory : public UI_Popup {
public:
    static constexpr int Columns = 4;

    UI_BINDING(Objects, SkillView);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override;

    void OpenSkill(DbUserSkill& skill);
    void CloseSkill();
    void OpenEquipChange();

    void ShowPreview(const DbUserSkill& skill);
    void HidePreview();
    bool PreviewShown() const;
    std::string PreviewText() const;

    UI_EquipSkill* EquipSkill() const { return _equipSkill; }
    Engine::RecyclingList* List() const { return _list; }
    // The cards in sight, as the state report lists them.
    std::string CardsJson() const;

private:
    UI_EquipSkill* _equipSkill = nullptr;
    Engine::RecyclingList* _list = nullptr;
};
