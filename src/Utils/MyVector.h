#pragma once

#include <cmath>

// A plain three-component float vector.
struct MyVector {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    float Magnitude() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    // The zero vector has no direction and stays zero rather than turning into NaNs.
    MyVector Normalized() const {
        float m = Magnitude();
        if (m == 0.0f) return {};
        return {X / m, Y / m, Z / m};
    }

    MyVector operator+(const MyVector& o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    MyVector operator-(const MyVector& o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    // Component by component.
    MyVector operator*(const MyVector& o) const { return {X * o.X, Y * o.Y, Z * o.Z}; }
    bool operator==(const MyVector&) const = default;
};
