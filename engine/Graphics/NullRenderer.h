#pragma once

#include "engine/Graphics/Renderer.h"

namespace Engine {

// The renderer of headless runs: counts what would be drawn (not sorted) and draws nothing. No SDL video.
// One that says it draws (`drawsOverlays`) has the overlays (canvases, text) laid out and sent
// to it as a screen would: what the UI benchmarks measure.
class NullRenderer : public Renderer {
public:
    // One that does not count the world is sent none of its quads (a headless run's screen, whose
    // counts nobody reads: a crowd's sprites are not walked for them every frame).
    NullRenderer(int width = 922, int height = 2048, bool drawsOverlays = false, bool countsWorld = true)
        : _width(width), _height(height), _drawsOverlays(drawsOverlays), _countsWorld(countsWorld) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool Draws() const override { return _drawsOverlays; }
    bool CountsWorld() const override { return _countsWorld; }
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
    bool _countsWorld;
};

} // namespace Engine
