#pragma once

#include "engine/Graphics/Letterbox.h"
#include "engine/Graphics/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

// Draws into an SDL window: each frame clears the whole window to black (the letterbox bars),
// fills the reference area with the clear colour, and presents at EndFrame.
class SdlRenderBackend : public RenderBackend {
public:
    SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer, int referenceWidth, int referenceHeight);
    void BeginFrame() override;
    void EndFrame() override;
    int ReferenceWidth() const override { return _refWidth; }
    int ReferenceHeight() const override { return _refHeight; }
    bool Draws() const override { return true; }

    SDL_Renderer* Native() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    // The reference area in renderer output pixels (for drawing).
    Letterbox OutputLetterbox() const;

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    int _refWidth;
    int _refHeight;
};

} // namespace Engine
