#pragma once

#include "Data/Enums/RenewalType.h"
#include "UIBases/UI_Base.h"
#include "UIs/Utils/PriceButtonLook.h"

#include <cstdint>
#include <string>

// What both shop entries show alike: the picture, the name, the purchases left of a limited item
// with how its limit renews, and the cover and the greyed price button while it cannot be bought.
class UI_ShopItemBase : public UI_Base {
public:
    UI_BINDING(Texts, CountText);
    UI_BINDING(Objects, BuyBlock);

    void Init() override;

    // "left/limit"; empty for an item without a limit.
    static std::string CountText(RenewalType renewal, int32_t canBuyCount, int32_t buyLimit);
    bool Blocked() const;
    const PriceButtonLook& PriceLook() const { return _priceLook; }

protected:
    Engine::GameObject* Child(const char* name) const;
    void SetText(const char* child, const std::string& value) const;
    void SetLook(int32_t nameId, const std::string& resource, RenewalType renewal) const;
    void ShowCount(RenewalType renewal, int32_t canBuyCount, int32_t buyLimit);
    // The cover and the price button's look; `priceMet` false when the balance is what is missing.
    void ShowBlock(bool blocked, bool priceMet = true);

private:
    PriceButtonLook _priceLook;
};
