/*
 * Does plain arithmetic on a pair of floats, passed and returned by value. Whatever needs a square
 * root is left out of constexpr; the other operations can be used in constant expressions.
 */
#pragma once

#include <cmath>

namespace Engine {

// A 2D vector of floats: positions, sizes and directions on the screen or the field.
struct Vec2 {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vec2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        X *= s;
        Y *= s;
        return *this;
    }
    // Compares exactly, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y); }
    // Saves the root when comparing lengths: (3, 4) gives 25, to be held against a squared limit.
    constexpr float SqrLength() const { return X * X + Y * Y; }
    // The unit vector in this direction; the zero vector stays zero.
    Vec2 Normalized() const {
        float len = Length();
        // Lengths up to 1e-6 count as zero, which avoids dividing by a tiny number.
        return len > 1e-6f ? Vec2{X / len, Y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

} // namespace Engine
