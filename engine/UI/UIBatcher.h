#pragma once

#include "engine/Graphics/Renderer.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Collects what a canvas draws and sends it on in fewer batches: a quad may move ahead of
// earlier quads it does not overlap, so quads of one texture (one atlas page, one text picture)
// come together, while anything that overlaps keeps its order and the picture stays the same.
// Clip changes split the stream; nothing moves across them.
class UIBatcher : public Renderer {
public:
    void Begin(Renderer& target);
    void End();

    int Width() const override;
    int Height() const override;
    bool Draws() const override;
    void BeginFrame(Color) override {}
    void DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) override;
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Rect& pixels) override;

    // Texture changes sent to the target since start (consecutive quads of another texture or
    // blend, counted over every canvas).
    static std::uint64_t TextureSwitches();
    static UIBatcher& Shared();

private:
    struct Quad {
        const Texture* Source;
        BlendMode Blend;
        Vertex Corners[4];
        Rect Bounds;
        int Depth;
    };
    void Flush();

    Renderer* _target = nullptr;
    std::vector<Quad> _quads;
    std::vector<int> _order;
    Rect _clip;
    bool _clipSent = false;
    const Texture* _lastSource = nullptr;
    int _lastBlend = -1;
};

} // namespace Engine
