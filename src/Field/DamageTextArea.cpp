#include "Field/DamageTextArea.h"

#include "Utils/SessionState.h"

#include "engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

DamageTextArea& DamageTextArea::I() { return SessionState::Current().Get<DamageTextArea>(); }

void DamageTextArea::SetKeepOut(KeepOut keepOut) {
    _keepOut = std::move(keepOut);
    _frame = ~std::uint64_t{0};
}

const std::vector<Engine::Rect>& DamageTextArea::KeepOutRects() {
    const std::uint64_t frame = Engine::Time::FrameCount();
    if (frame != _frame) {
        _frame = frame;
        _rects.clear();
        if (_keepOut) _keepOut(_rects);
    }
    return _rects;
}

namespace {

Engine::Rect Grown(const Engine::Rect& r, float by) {
    return {r.X - by, r.Y - by, r.Width + 2 * by, r.Height + 2 * by};
}

// Moves the box inside the bounds (a box larger than them keeps its top-left corner inside).
Engine::Rect Clamped(Engine::Rect box, const Engine::Rect& bounds) {
    box.X = std::max(bounds.X, std::min(box.X, bounds.X + bounds.Width - box.Width));
    box.Y = std::max(bounds.Y, std::min(box.Y, bounds.Y + bounds.Height - box.Height));
    return box;
}

bool Inside(const Engine::Rect& box, const Engine::Rect& bounds) {
    return box.X >= bounds.X && box.Y >= bounds.Y && box.X + box.Width <= bounds.X + bounds.Width + 0.01f &&
           box.Y + box.Height <= bounds.Y + bounds.Height + 0.01f;
}

} // namespace

std::optional<Engine::Rect> DamageTextArea::Place(Engine::Vec2 centre, Engine::Vec2 size, Engine::Vec2 screen,
                                                  const std::vector<Engine::Rect>& keepOut) {
    const Engine::Rect bounds{Margin, Margin, screen.X - 2 * Margin, screen.Y - 2 * Margin};
    // A hit off the screen shows nothing; one near its edge is moved in whole.
    if (size.X > bounds.Width || size.Y > bounds.Height || centre.X < 0 || centre.Y < 0 || centre.X > screen.X ||
        centre.Y > screen.Y)
        return std::nullopt;
    Engine::Rect box = Clamped({centre.X - size.X * 0.5f, centre.Y - size.Y * 0.5f, size.X, size.Y}, bounds);
    // Each round pushes the box off the first element it meets by the shortest way that stays on
    // the screen; a box wedged between elements gives up.
    for (int round = 0;; ++round) {
        auto hit = std::find_if(keepOut.begin(), keepOut.end(),
                                [&](const Engine::Rect& k) { return Grown(k, Margin).Overlaps(box); });
        if (hit == keepOut.end()) return box;
        if (round == 6) return std::nullopt;
        const Engine::Rect k = Grown(*hit, Margin);
        const Engine::Rect moves[] = {
            {box.X, k.Y - box.Height, box.Width, box.Height}, // above
            {box.X, k.Y + k.Height, box.Width, box.Height},   // below
            {k.X - box.Width, box.Y, box.Width, box.Height},  // left
            {k.X + k.Width, box.Y, box.Width, box.Height},    // right
        };
        const Engine::Rect* best = nullptr;
        float shortest = 0;
        for (const Engine::Rect& m : moves) {
            if (!Inside(m, bounds)) continue;
            const float d = std::abs(m.X - box.X) + std::abs(m.Y - box.Y);
            if (!best || d < shortest) best = &m, shortest = d;
        }
        if (!best) return std::nullopt;
        box = *best;
    }
}
