#pragma once

#include "Data/Enums/SummonType.h"
#include "UIBases/UI_Base.h"
#include "UIs/Utils/PriceButtonLook.h"

#include <memory>

class EventsManager;

// The panel of one summon type: its name and two offers (count and dia cost), each covered by a
// block and greyed with its cost in red while the dia does not reach it, and an odds button.
class UI_Summon_Item : public UI_Base {
public:
    UI_BINDING(Objects, Summon1Block, Summon2Block);
    UI_BINDING(Texts, CostSummon1Text, CostSummon2Text, Summon1CountText, Summon2CountText);

    UI_Summon_Item();
    ~UI_Summon_Item() override;

    void Init() override;
    void SetInfo(SummonType type);
    SummonType Type() const { return _type; }
    // Buys the first or the second offer (nothing without enough dia).
    void Summon(bool isFirst);
    const PriceButtonLook& OfferLook(bool isFirst) const { return isFirst ? _looks[0] : _looks[1]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenDiaChanged();

    SummonType _type = SummonType::Weapon;
    std::unique_ptr<EventsManager> _diaEvents;
    PriceButtonLook _looks[2];
};
