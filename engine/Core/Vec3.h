#pragma once

#include "engine/Core/Vec2.h"

#include <cmath>

namespace Engine {

// A 3D vector of floats. The game is 2D: z only orders things and is carried along unchanged.
struct Vec3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0.0f) : X(x), Y(y), Z(z) {}
    constexpr explicit Vec3(Vec2 v, float z = 0.0f) : X(v.X), Y(v.Y), Z(z) {}

    constexpr Vec2 XY() const { return {X, Y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vec3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vec3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        X -= o.X;
        Y -= o.Y;
        Z -= o.Z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        X *= s;
        Y *= s;
        Z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    constexpr float SqrLength() const { return X * X + Y * Y + Z * Z; }
    // A vector too short to have a direction stays zero rather than turning into NaNs.
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vec3{X / len, Y / len, Z / len} : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Component by component.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

} // namespace Engine
