/*
 * Carries out a summon purchase: takes the dia, finds or opens the result popup, draws through the
 * controller of the type, hands over the results and logs the event.
 */
#include "UIs/Summon/SummonPurchase.h"

#include "Controller/AccessoryController.h"
#include "Controller/CurrencyController.h"
#include "Controller/SkillController.h"
#include "Controller/WeaponController.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Manager.h"
#include "Services/GameServices.h"
#include "UIBases/UIManager.h"
#include "UIs/Summon/UI_SummonResult.h"

bool SummonPurchase::CanBuy(SummonType type, bool isFirst) {
    // Having exactly the cost is enough. Nothing is reserved here, so Buy still has to pay through
    // TryUseDia.
    return CurrencyController::Data().Dia.Value() >= DbSummonProduct::Get(type, isFirst).Cost;
}

bool SummonPurchase::Buy(SummonType type, bool isFirst) {
    const DbSummonProduct& product = DbSummonProduct::Get(type, isFirst);
    // Payment comes first, so a refusal returns before a popup opens or an item is drawn.
    if (!CurrencyController::I().TryUseDia(product.Cost)) return false;
    UI_SummonResult* result = Manager::UI().GetPopupUI<UI_SummonResult>();
    if (!result) result = Manager::UI().ShowPopupUI<UI_SummonResult>();
    result->SetOffer(type, isFirst);
    switch (type) {
    // Weapons and accessories share one SetResult overload, and its flag is true for weapons;
    // skills use another overload.
    case SummonType::Weapon: result->SetResult(true, WeaponController::I().AddRandom(product.Counts)); break;
    case SummonType::Accessory: result->SetResult(false, AccessoryController::I().AddRandom(product.Counts)); break;
    default: result->SetResult(SkillController::I().AddRandom(product.Counts)); break;
    }
    GameServices::LogEvent(EventName(type, product.Counts));
    return true;
}

std::string SummonPurchase::EventName(SummonType type, int32_t counts) {
    return "Summon" + std::string(EnumName(type)) + std::to_string(counts);
}
