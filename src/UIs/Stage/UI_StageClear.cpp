/*
 * Shows the rewards of a cleared stage in the slots found below "Rewards", then closes itself
 * after a delay. Init collects the slots once; Set fills them and starts the timer, and the Shown
 * methods read back what is visible.
 */
#include "UIs/Stage/UI_StageClear.h"
#include "UIBases/UIManager.h"

#include "Managers/Base/SoundManager.h"
#include "Managers/Manager.h"
#include "UIs/Stage/UI_StageRewardItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

void UI_StageClear::Init() {
    // A second run would append every slot to _items again.
    if (_isInitialized) return;
    _isInitialized = true;
    UI_Popup::Init();
    // "Rewards" may sit anywhere below the popup (the template keeps it inside the panel).
    for (auto* t : Owner()->GetComponentsInChildren<Engine::Transform>(true))
        if (t->Owner()->Name() == "Rewards") {
            for (auto* item : t->Owner()->GetComponentsInChildren<UI_StageRewardItem>(true)) _items.emplace_back(item);
            break;
        }
}

void UI_StageClear::Set(const std::vector<UIReward>& rewards) {
    EnsureInit();
    Manager::Sound().PlayEffect(SoundManager::EffectSound::Reward);
    for (size_t i = 0; i < _items.size(); ++i) {
        UI_StageRewardItem* item = _items[i].Get();
        if (!item) continue;
        // Two rewards show slots 0 and 1 and hide the rest; six rewards show slots 0 to 3, since i
        // must also stay below MaxSlots.
        const bool shown = i < rewards.size() && i < MaxSlots;
        item->Owner()->SetActive(shown);
        if (shown) item->Set(rewards[i]);
    }
    // The callback holds a Ref, not this, so it does nothing if the popup is gone when the delay
    // ends.
    Engine::Ref<UI_StageClear> self(this);
    Engine::Routines::CallDelayed(Seconds, [self] {
        if (UI_StageClear* popup = self.Get()) Manager::UI().CloseThisPopupUI(popup);
    });
}

int UI_StageClear::ShownSlots() const {
    int n = 0;
    for (const auto& item : _items) n += item && item->Owner()->ActiveSelf() ? 1 : 0;
    return n;
}

std::vector<std::string> UI_StageClear::ShownTexts(const char* child) const {
    std::vector<std::string> texts;
    for (const auto& item : _items) {
        if (!item || !item->Owner()->ActiveSelf()) continue;
        Engine::Transform* t = item->GetTransform()->Find(child);
        auto* text = t ? t->Owner()->GetComponent<Engine::Text>() : nullptr;
        // A shown slot without the text still adds an empty string, so entries stay lined up with
        // the shown slots.
        texts.push_back(text ? text->GetText() : "");
    }
    return texts;
}
