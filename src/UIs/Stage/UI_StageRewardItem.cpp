#include "UIs/Stage/UI_StageRewardItem.h"

#include "Data/DbString/DbLanguage.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <string>

std::string UI_StageRewardItem::CountText(int64_t count) { return "X " + NumberFormat::Count(count); }

// Looks the children up once. A missing child leaves its Ref empty, and Set then skips that part
// of the slot.
void UI_StageRewardItem::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    auto child = [this](const char* name) {
        Engine::Transform* t = GetTransform()->Find(name);
        return t ? t->Owner() : nullptr;
    };
    if (auto* go = child("ItemImage")) _itemImg = go->GetComponent<Engine::Image>();
    if (auto* go = child("CountText")) _countText = go->GetComponent<Engine::Text>();
    if (auto* go = child("NameText")) _nameText = go->GetComponent<Engine::Text>();
}

void UI_StageRewardItem::Set(const UIReward& reward) {
    Init();
    const DbCurrency& currency = reward.Currency();
    if (_itemImg) _itemImg->SetSprite(Manager::Resource().LoadSprite(currency.Resource));
    // Without a loaded language table, or without an entry for this currency, the name falls back
    // to the reward type's enum name, so the slot still has a label.
    if (_nameText)
        _nameText->SetText(DbLanguage::IsLoaded() && DbLanguage::Have(currency.NameId)
                               ? DbLanguage::Get(currency.NameId).Value
                               : std::string(EnumName(reward.Type)));
    if (_countText) _countText->SetText(CountText(reward.Count));
}
