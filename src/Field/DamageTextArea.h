#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Where damage numbers may stand on the screen: inside it, and off the HUD's elements, which the
// screens name (the field does not know them). Reference pixels, y down. One per session.
class DamageTextArea {
public:
    // Adds the rectangles numbers keep clear of now.
    using KeepOut = std::function<void(std::vector<Engine::Rect>&)>;
    // Gap kept from the screen's edges and from every kept-out rectangle.
    static constexpr float Margin = 6.0f;

    static DamageTextArea& I();

    // Empty: only the screen's edges count.
    void SetKeepOut(KeepOut keepOut);
    // The kept-out rectangles, asked of the screens once a frame.
    const std::vector<Engine::Rect>& KeepOutRects();

    // A box of `size` centred as near `centre` as the screen and the kept-out rectangles allow;
    // none when the centre is off the screen or no room is found nearby.
    static std::optional<Engine::Rect> Place(Engine::Vec2 centre, Engine::Vec2 size, Engine::Vec2 screen,
                                             const std::vector<Engine::Rect>& keepOut);

private:
    KeepOut _keepOut;
    std::vector<Engine::Rect> _rects;
    std::uint64_t _frame = ~std::uint64_t{0};
};
