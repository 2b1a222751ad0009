#include "engine/Graphics/Renderer.h"

#include "engine/Graphics/NullRenderer.h"

namespace Engine {

namespace {
Renderer* mainRenderer = nullptr;
}

Renderer::~Renderer() {
    // Only the installed renderer clears the pointer, so destroying another one leaves the main
    // output in place.
    if (mainRenderer == this) mainRenderer = nullptr;
}

void Renderer::DrawImage(const Texture* texture, const Rect& r, const Rect& uv, Color colour, BlendMode blend) {
    // Corners run clockwise from the top-left, the order DrawQuad expects.
    Vertex corners[4] = {
        {{r.X, r.Y}, {uv.X, uv.Y}, colour},
        {{r.X + r.Width, r.Y}, {uv.X + uv.Width, uv.Y}, colour},
        {{r.X + r.Width, r.Y + r.Height}, {uv.X + uv.Width, uv.Y + uv.Height}, colour},
        {{r.X, r.Y + r.Height}, {uv.X, uv.Y + uv.Height}, colour},
    };
    DrawQuad(texture, corners, blend);
}

void Renderer::FillRect(const Rect& pixels, Color colour) { DrawImage(nullptr, pixels, Rect(0, 0, 1, 1), colour); }

Renderer& Renderer::Main() {
    static NullRenderer fallback;
    return mainRenderer ? *mainRenderer : fallback;
}

void Renderer::SetMain(Renderer* renderer) { mainRenderer = renderer; }

} // namespace Engine
