/*
 * Switches a price button between its normal look and a greyed one. Attach records the button's
 * sprite and the colours of its texts and icons, and Show applies either the recorded colours or
 * the dimmed ones. Show remembers the last state and skips repeated calls, so the recorded colours
 * must be those of the buyable state.
 */
#include "UIs/Utils/PriceButtonLook.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Under a cover or a badge: those show for reasons of their own.
bool KeepsItsLook(Engine::GameObject* go, Engine::GameObject* button) {
    // Checks the object itself and its parents, stopping below the button. A text inside
    // "RepeatBlock" is therefore left alone, whatever the button itself is called.
    for (Engine::Transform* t = go->GetTransform(); t && t->Owner() != button; t = t->Parent())
        if (EndsWith(t->Owner()->Name(), "Block") || t->Owner()->Name() == "Badge") return true;
    return false;
}

} // namespace

PriceButtonLook::PriceButtonLook() = default;
PriceButtonLook::~PriceButtonLook() = default;

void PriceButtonLook::Attach(Engine::GameObject* button, std::vector<std::string_view> price) {
    // Puts the parts of an earlier Attach back to their own colours first; otherwise attaching a
    // greyed button again would record the grey as its normal look.
    Show(true, true);
    _parts.clear();
    _button = button ? button->GetComponent<Engine::Image>() : nullptr;
    _ownSprite = _button ? _button->GetSprite() : nullptr;
    if (!_greySprite) _greySprite = Manager::Resource().LoadSprite(GreySprite);
    if (!button) return;
    for (Engine::Transform* t : button->GetComponentsInChildren<Engine::Transform>(true)) {
        Engine::GameObject* go = t->Owner();
        if (go == button || KeepsItsLook(go, button)) continue;
        // Only texts use this mark; icons are stored as not being a price and so do not turn red.
        const bool isPrice = std::find(price.begin(), price.end(), go->Name()) != price.end();
        if (auto* text = go->GetComponent<Engine::Text>()) {
            const Engine::Color own = text->GetColor();
            _parts.push_back({text, own, Dimmed.WithAlpha(own.A), isPrice});
        } else if (auto* icon = go->GetComponent<Engine::Image>()) {
            const Engine::Color own = icon->GetColor();
            // Icons keep their shape and lose most of their colour.
            _parts.push_back({icon, own, Engine::Color::Lerp(own, Dimmed, 0.5f).WithAlpha(own.A * 0.8f), false});
        }
    }
}

void PriceButtonLook::Show(bool buyable, bool priceMet) {
    // Buyable implies that the price is met, so (true, false) counts as (true, true).
    priceMet = priceMet || buyable;
    if (buyable == _buyable && priceMet == _priceMet) return;
    _buyable = buyable;
    _priceMet = priceMet;
    // Without a grey sprite the button keeps its own, and only the colours of its parts show the
    // state.
    if (Engine::Image* image = _button.Get()) image->SetSprite(buyable || !_greySprite ? _ownSprite : _greySprite);
    for (const Part& part : _parts) {
        Engine::Graphic* graphic = part.Graphic.Get();
        if (!graphic) continue;
        if (buyable)
            graphic->SetColor(part.Own);
        else if (part.IsPrice && !priceMet)
            graphic->SetColor(PriceRed.WithAlpha(part.Own.A));
        else
            graphic->SetColor(part.Off);
    }
}
