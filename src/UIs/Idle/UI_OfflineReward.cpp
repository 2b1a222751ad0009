#include "UIs/Idle/UI_OfflineReward.h"

#include "Data/DbString/DbLanguage.h"
#include "Data/Enums/CurrencyType.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Text.h"

#include <cstdio>

namespace {

// Text keys of this popup.
constexpr int32_t AwayFormatId = 26001; // "You were away for {0}."
constexpr int32_t ExpNameId = 20045;    // "EXP"
// A currency's name id is this base plus its enum value, so the order of CurrencyType must match
// the order of the names in the language table.
constexpr int32_t CurrencyNameBase = 13101;

std::string Line(const std::string& name, int64_t count) { return name + "  +" + NumberFormat::Format(count, "N0"); }

std::string CurrencyName(CurrencyType type) {
    return DbLanguage::Get(CurrencyNameBase + static_cast<int32_t>(type)).Value;
}

} // namespace

void UI_OfflineReward::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    auto close = [this](const UIPointerEvent&) { ClosePopupUI(); };
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition, close);
    BindEvent(Get<Engine::GameObject>(Objects::OkButton), Functions::TrueCondition, close, Define::UIEffect::Bounce);
}

// Seconds are cut to whole minutes, then split: 11130 s gives 185 minutes, shown as "3h 05m".
// Hours do not roll over into days, so 100000 s reads "27h 46m".
std::string UI_OfflineReward::AwayClock(double seconds) {
    long long minutes = static_cast<long long>(seconds / 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%lldh %02lldm", minutes / 60, minutes % 60);
    return text;
}

void UI_OfflineReward::SetPayment(const OfflineRewards::Payment& payment) {
    EnsureInit();
    if (auto* away = Get<Engine::Text>(Texts::AwayText))
        away->SetText(StringMaker::Fill(DbLanguage::Get(AwayFormatId).Value, AwayClock(payment.AwaySeconds)));
    // Gold and EXP are listed even at 0; the growth stones get a line only when some were earned.
    std::string lines = Line(CurrencyName(CurrencyType::Gold), payment.Gold) + "\n" +
                        Line(DbLanguage::Get(ExpNameId).Value, payment.Exp);
    if (payment.WeaponGrowthStone > 0)
        lines += "\n" + Line(CurrencyName(CurrencyType::WeaponGrowthStone), payment.WeaponGrowthStone);
    if (payment.AccessoryGrowthStone > 0)
        lines += "\n" + Line(CurrencyName(CurrencyType::AccessoryGrowthStone), payment.AccessoryGrowthStone);
    if (auto* reward = Get<Engine::Text>(Texts::RewardText)) reward->SetText(lines);
}
