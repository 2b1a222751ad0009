#pragma once

#include "engine/Graphics/Renderer.h"

namespace Engine {

// The renderer of headless runs: counts what would be drawn and draws nothing. No SDL video.
class NullRenderer : public Renderer {
public:
    NullRenderer(int width = 922, int height = 2048) : _width(width), _height(height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool Draws() const override { return false; }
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
};

} // namespace Engine
