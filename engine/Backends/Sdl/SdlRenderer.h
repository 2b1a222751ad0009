#pragma once

#include "engine/Backends/Sdl/SdlHandles.h"
#include "engine/Graphics/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Draws through SDL_Renderer: into a window (GPU when the system has one, software otherwise)
// or into a picture in memory (no display or video driver needed). Window frames are drawn
// into an off-window target the size of the letterboxed reference area first, so a screenshot
// shows exactly the game's picture and can be taken at any moment between frames.
class SdlRenderer : public Renderer {
public:
    // Owns a renderer for the window. Width and height follow the reference area of the window
    // (letterboxed to referenceWidth : referenceHeight). Null when SDL cannot make any renderer
    // for the window (logged).
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, int referenceWidth, int referenceHeight,
                                                  bool vsync = true);
    // A software renderer drawing into a width x height RGBA picture.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    bool Draws() const override { return true; }
    bool Accelerated() const { return _accelerated; }
    SDL_Renderer* Handle() const { return _renderer.get(); }

    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) override;
    void EndFrame() override;
    void Present() override;
    bool Screenshot(const std::string& path) override;
    void SetClip(const Rect& pixels) override;

    // The last completed frame as a new RGBA surface, or null.
    Sdl::Surface ReadFrame();

private:
    SdlRenderer() = default;
    void Flush();
    // Window: where the reference area sits in the window's output, in output pixels.
    Rect Viewport() const;
    SDL_Texture* Upload(const Texture& texture, bool inverted);
    void Append(const Vertex (&corners)[4], Color scale);

    // In this order, so the frame goes before the renderer and the renderer before its picture.
    Sdl::Surface _target; // offscreen: the picture drawn into
    Sdl::Renderer _renderer;
    Sdl::Texture _frame;           // window: the frame before it is shown
    SDL_Window* _window = nullptr; // the backend's
    int _refWidth = 0, _refHeight = 0;
    int _frameW = 0, _frameH = 0;
    bool _accelerated = false;
    bool _inFrame = false;
    uint64_t _id = 0;

    struct Batch {
        const Texture* Source = nullptr;
        bool Inverted = false;
        int Blend = 0;
    } _batch;
    struct RawVertex {
        float X, Y;
        uint8_t R, G, B, A;
        float U, V;
    };
    std::vector<RawVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
