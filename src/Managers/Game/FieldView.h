#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Core/Rect.h"

class Monster;
class MonsterTable;

// The part of the field the player sees: the main camera's view of the field less what the HUD
// lays over it (the rectangles the screens give DamageTextArea), as the largest rectangle free of
// the HUD. After all movement of a
// frame it moves every monster, body and health bar, back inside it, and hides the health bars
// that would lie on another one or on the hero's: the bars of hurt monsters and of those nearest
// the hero first.
// Rectangles in world units have y up; on the screen, reference pixels with y down.
class FieldView {
public:
    // The largest rectangle inside area that overlaps none of the obstacles; none when nothing
    // of the area is free.
    std::optional<Engine::Rect> LargestFree(const Engine::Rect& area, std::span<const Engine::Rect> obstacles) const;
    // The visible part of the field in world units; none without a main camera.
    std::optional<Engine::Rect> VisibleWorld() const;
    // The monster's sprites but its health bar, and the bar's frame (empty: none), in world units.
    static Engine::Rect BodyRect(const Monster& monster);
    static Engine::Rect BarRect(const Monster& monster);

    // Every monster of the table inside the visible part, then their bars laid out.
    void Keep(const MonsterTable& monsters);

private:
    void SpreadBars(const MonsterTable& monsters);

    struct Bar {
        Monster* Owner;
        Engine::Rect Rect;
        float Rank; // lower first
    };
    // Scratch space, kept so a steady frame allocates nothing new.
    std::vector<Bar> _bars;
    std::vector<Engine::Rect> _shown;
    mutable std::vector<float> _edges;
    mutable std::vector<const Engine::Rect*> _byLeft;
    mutable std::vector<std::pair<float, float>> _blocked;
};
