#pragma once

#include "engine/Graphics/Renderer.h"

#include <string>

// Draws without a picture, at the reference size; the UI's batcher still counts the texture
// switches it sends.
class NullRenderer : public Engine::Renderer {
public:
    int Width() const override { return 922; }
    int Height() const override { return 2048; }
    bool Draws() const override { return true; }
    void BeginFrame(Engine::Color) override {}
    void DrawQuad(const Engine::Texture*, const Engine::Vertex (&)[4], Engine::BlendMode) override {}
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Engine::Rect&) override {}
};
