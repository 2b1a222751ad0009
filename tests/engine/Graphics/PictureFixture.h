/*
 * Paints grids of flat colour on SDL surfaces, writes surfaces out as PNG and reads single pixels
 * back, so that tests can compare pictures with named colours. The pixel reader turns raw bytes
 * into the same colour type the grid was given, so what went in and what came out compare
 * directly. A colour written without an alpha is opaque.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

// Small pictures made by the tests themselves: a grid of solid cells, written as PNG.
struct Rgba {
    uint8_t R, G, B, A = 255;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.R) << "," << int(c.G) << "," << int(c.B) << "," << int(c.A) << ")";
}

// cols x rows cells of cell x cell pixels, coloured in reading order.
inline SDL_Surface* MakeGrid(int cols, int rows, int cell, std::initializer_list<Rgba> colours) {
    // The list must hold at least cols * rows colours, because the iterator moves on once per cell
    // and is not checked against its end.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
    auto it = colours.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, ++it) {
            SDL_Rect rect{c * cell, r * cell, cell, cell};
            SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, it->R, it->G, it->B, it->A));
        }
    return s;
}

inline void SavePng(SDL_Surface* s, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    IMG_SavePNG(s, path.string().c_str());
}

inline Rgba PixelOf(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    // Rows can be padded, so they are stepped by pitch and not by width.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    Rgba c{};
    SDL_GetRGBA(value, s->format, &c.R, &c.G, &c.B, &c.A);
    return c;
}

// The tolerance applies to each channel by itself: 127 against 128 passes, but one channel off by
// 4 fails.
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.R, b.R) <= tolerance && d(a.G, b.G) <= tolerance && d(a.B, b.B) <= tolerance && d(a.A, b.A) <= tolerance;
}

constexpr Rgba Red{255, 0, 0};
constexpr Rgba Green{0, 255, 0};
constexpr Rgba Blue{0, 0, 255};
constexpr Rgba White{255, 255, 255};
constexpr Rgba Black{0, 0, 0};
constexpr Rgba Grey{128, 128, 128};
