#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Graphic;
class Image;
struct Sprite;
} // namespace Engine

// How a button with a price shows whether it can be bought, the same on every screen: in its own
// colours while it can; otherwise a grey button ("ButtonGrey") with its labels and icons dimmed,
// and the price in red when the balance is what is missing (not a used-up limit). The owner
// decides with the same check its purchase makes and calls Show whenever that may have changed.
class PriceButtonLook {
public:
    static constexpr Engine::Color PriceRed = Engine::Color::FromRgb(0xFF6B61);
    static constexpr Engine::Color Dimmed = Engine::Color::FromRgb(0xC4C7CF);
    static constexpr const char* GreySprite = "ButtonGrey";

    PriceButtonLook();
    ~PriceButtonLook();

    // Remembers the button's own look: its picture and the colours of the texts and icons on it
    // (covers, whose name ends in "Block", and badges keep theirs). `price` names the text(s)
    // under the button that show the price.
    void Attach(Engine::GameObject* button, std::vector<std::string_view> price);
    void Show(bool buyable, bool priceMet = true);
    // What the last Show said; both true before any.
    bool Buyable() const { return _buyable; }
    bool PriceMet() const { return _priceMet; }

private:
    struct Part {
        Engine::Ref<Engine::Graphic> Graphic;
        Engine::Color Own;
        Engine::Color Off;
        bool IsPrice;
    };

    Engine::Ref<Engine::Image> _button;
    std::shared_ptr<const Engine::Sprite> _ownSprite;
    std::shared_ptr<const Engine::Sprite> _greySprite;
    std::vector<Part> _parts;
    bool _buyable = true;
    bool _priceMet = true;
};
