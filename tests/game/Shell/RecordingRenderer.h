#pragma once

#include "engine/Graphics/Renderer.h"

#include <string>
#include <vector>

// A renderer that keeps every quad of a frame. It is 922 x 2048, so output pixels are
// reference pixels (scale 1).
class RecordingRenderer : public Engine::Renderer {
public:
    struct Quad {
        const Engine::Texture* Texture;
        float Left, Top, Right, Bottom;
        Engine::Color TopLeft;
    };
    std::vector<Quad> Quads;

    int Width() const override { return 922; }
    int Height() const override { return 2048; }
    bool Draws() const override { return true; }
    void BeginFrame(Engine::Color) override { Quads.clear(); }
    void DrawQuad(const Engine::Texture* texture, const Engine::Vertex (&c)[4], Engine::BlendMode) override {
        Quads.push_back({texture, c[0].Position.X, c[0].Position.Y, c[2].Position.X, c[2].Position.Y, c[0].Colour});
    }
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Engine::Rect&) override {}

    // Quads lying entirely within [top, bottom].
    int Within(float top, float bottom) const {
        int n = 0;
        for (const Quad& q : Quads)
            if (q.Top >= top && q.Bottom <= bottom) ++n;
        return n;
    }
};
