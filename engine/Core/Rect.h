#pragma once

#include "engine/Core/Vec2.h"

namespace Engine {

// An axis-aligned rectangle: X, Y is the corner with the smallest coordinates.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : X(x), Y(y), Width(w), Height(h) {}

    constexpr float XMin() const { return X; }
    constexpr float YMin() const { return Y; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }

    // Edges included, so a point on the border of a button counts as on it.
    constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X <= X + Width && p.Y >= Y && p.Y <= Y + Height; }
    // Overlap with a positive area; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return X < o.X + o.Width && o.X < X + Width && Y < o.Y + o.Height && o.Y < Y + Height;
    }
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
