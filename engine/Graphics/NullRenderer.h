#pragma once

#include "engine/Graphics/Renderer.h"

namespace Engine {

// The renderer of headless runs: counts what would be drawn (not sorted) and draws nothing. No SDL video.
// One that says it draws (`drawsOverlays`) has the overlays (canvases, text) laid out and sent
// to it as a screen would: what the UI benchmarks measure.
class NullRenderer : public Renderer {
public:
    NullRenderer(int width = 922, int height = 2048, bool drawsOverlays = false)
        : _width(width), _height(height), _drawsOverlays(drawsOverlays) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool Draws() const override { return _drawsOverlays; }
    void BeginFrame(Color) override { _current = {}; }
    void DrawQuad(const Texture*, const Vertex (&)[4], BlendMode) override { ++_current.Quads; }
    void EndFrame() override {
        _last = _current;
        ++_framesDrawn;
    }
    void Present() override {}
    bool Screenshot(const std::string& path) override;
    void SetClip(const Rect&) override {}

private:
    int _width;
    int _height;
    bool _drawsOverlays;
};

} // namespace Engine
