#include "UIs/Shop/UI_ShopItemBase.h"

#include "Data/DbString/DbLanguage.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIs/Utils/ChildByName.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

// How the limit renews, under the count: "Daily", "Once".
constexpr int32_t DailyTextId = 24503;
constexpr int32_t OnceTextId = 24504;

} // namespace

void UI_ShopItemBase::Init() {
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    _priceLook.Attach(Child("BuyButton"), {"CostText"});
}

std::string UI_ShopItemBase::CountText(RenewalType renewal, int32_t canBuyCount, int32_t buyLimit) {
    if (renewal == RenewalType::Infinite) return "";
    return NumberFormat::Count(canBuyCount) + "/" + NumberFormat::Count(buyLimit);
}

bool UI_ShopItemBase::Blocked() const {
    auto* block = Get<Engine::GameObject>(Objects::BuyBlock);
    // Reads the cover's own active flag, which ShowBlock sets, so the answer also holds for an
    // entry on the hidden tab. Without a cover object the entry counts as not blocked.
    return block && block->ActiveSelf();
}

Engine::GameObject* UI_ShopItemBase::Child(const char* name) const { return ChildByName(Owner(), name); }

void UI_ShopItemBase::SetText(const char* child, const std::string& value) const {
    if (auto* text = ChildByName<Engine::Text>(Owner(), child)) text->SetText(value);
}

void UI_ShopItemBase::SetLook(int32_t nameId, const std::string& resource, RenewalType renewal) const {
    if (auto* image = ChildByName<Engine::Image>(Owner(), "ItemImage"))
        image->SetSprite(Manager::Resource().LoadSprite(resource));
    SetText("NameText", DbLanguage::Get(nameId).Value);
    switch (renewal) {
    case RenewalType::Daily: SetText("LimitText", DbLanguage::Get(DailyTextId).Value); break;
    case RenewalType::OnlyOnce: SetText("LimitText", DbLanguage::Get(OnceTextId).Value); break;
    // Other renewal types clear the label, so no text from the prefab or an earlier row stays
    // visible.
    default: SetText("LimitText", ""); break;
    }
}

void UI_ShopItemBase::ShowCount(RenewalType renewal, int32_t canBuyCount, int32_t buyLimit) {
    if (auto* text = Get<Engine::Text>(Texts::CountText)) text->SetText(CountText(renewal, canBuyCount, buyLimit));
}

void UI_ShopItemBase::ShowBlock(bool blocked, bool priceMet) {
    if (auto* block = Get<Engine::GameObject>(Objects::BuyBlock)) block->SetActive(blocked);
    // The button looks usable exactly when the cover is off; priceMet goes along so that a missing
    // balance can be told from other reasons.
    _priceLook.Show(!blocked, priceMet);
}
