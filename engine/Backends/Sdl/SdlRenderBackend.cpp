/*
 * BeginFrame paints the bars and the reference area, and EndFrame presents the result. The window
 * and renderer are borrowed, never freed here, so they must outlive this object.
 */
#include "engine/Backends/Sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>

namespace Engine {

namespace {
// Clamps before scaling so the cast cannot wrap: 0.5 gives 127.5, rounded to 128, and 1.7 gives
// 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer, int referenceWidth, int referenceHeight)
    : _window(window), _renderer(renderer), _refWidth(referenceWidth), _refHeight(referenceHeight) {}

Letterbox SdlRenderBackend::OutputLetterbox() const {
    int w = 0;
    int h = 0;
    // Measured in output pixels, which can differ from window coordinates on high-density
    // displays.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return Letterbox::Fit(w, h, _refWidth, _refHeight);
}

void SdlRenderBackend::BeginFrame() {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // The clear covers the whole output, so the bars must be painted before the area inside them.
    SDL_RenderClear(_renderer);
    Letterbox box = OutputLetterbox();
    SDL_Rect area{static_cast<int>(std::lround(box.Viewport.X)), static_cast<int>(std::lround(box.Viewport.Y)),
                  static_cast<int>(std::lround(box.Viewport.Width)),
                  static_cast<int>(std::lround(box.Viewport.Height))};
    Color c = ClearColor();
    SDL_SetRenderDrawColor(_renderer, Channel(c.R), Channel(c.G), Channel(c.B), 255);
    SDL_RenderFillRect(_renderer, &area);
}

void SdlRenderBackend::EndFrame() { SDL_RenderPresent(_renderer); }

} // namespace Engine
