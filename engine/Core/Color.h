#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// A colour with float channels in [0, 1].
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    // From 8-bit channels, e.g. FromBytes(0xFF, 0x80, 0x00).
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0xRRGGBB (opaque).
    static constexpr Color FromRgb(std::uint32_t rgb) {
        // Each cast keeps the low 8 bits: for 0x336699 the shifts give 0x33 and 0x3366, the latter
        // cut to 0x66. Bits above the red byte are ignored.
        return FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb));
    }
    constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }
    // t is not limited: from 0 to 1, a t of 1.5 gives 1.5.
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
    // Alpha is multiplied too, so two halves give a quarter.
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// "#RRGGBB" or "#RRGGBBAA" -> colour; false when the text is not one.
bool ParseHexColor(std::string_view text, Color& out);

} // namespace Engine
