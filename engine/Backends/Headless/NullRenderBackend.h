#pragma once

#include "engine/Graphics/RenderBackend.h"

namespace Engine {

// Draws nothing (headless runs); counts frames so tests can see the draw phase ran.
class NullRenderBackend : public RenderBackend {
public:
    NullRenderBackend(int referenceWidth, int referenceHeight) : _width(referenceWidth), _height(referenceHeight) {}
    void BeginFrame() override { _inFrame = true; }
    void EndFrame() override {
        _inFrame = false;
        ++_frames;
    }
    int ReferenceWidth() const override { return _width; }
    int ReferenceHeight() const override { return _height; }
    bool Draws() const override { return false; }
    bool InFrame() const { return _inFrame; }
    long long FramesDrawn() const { return _frames; }

private:
    int _width;
    int _height;
    bool _inFrame = false;
    long long _frames = 0;
};

} // namespace Engine
