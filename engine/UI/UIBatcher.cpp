/*
 * Queues quads and reorders them so that those sharing a texture and blend mode are drawn
 * together, without changing how overlapping ones stack. Begin sets the target, DrawQuad only
 * stores, and Flush sorts and sends. A clip change or End forces a flush. The last texture and
 * blend are kept across flushes, so a clip change alone adds no switch to the count.
 */
#include "engine/UI/UIBatcher.h"

#include <algorithm>

namespace Engine {

namespace {
std::uint64_t g_switches = 0;
}

std::uint64_t UIBatcher::TextureSwitches() { return g_switches; }

UIBatcher& UIBatcher::Shared() {
    static UIBatcher batcher;
    return batcher;
}

void UIBatcher::Begin(Renderer& target) {
    _target = &target;
    _quads.clear();
    _clip = Rect();
    _clipSent = false;
    _lastSource = nullptr;
    _lastBlend = -1;
}

void UIBatcher::End() {
    Flush();
    // Clears the clip only if this batch set one, after the last quads were drawn under it.
    if (_clipSent && _target) _target->SetClip(Rect());
    _target = nullptr;
}

int UIBatcher::Width() const { return _target ? _target->Width() : 0; }
int UIBatcher::Height() const { return _target ? _target->Height() : 0; }
bool UIBatcher::Draws() const { return _target && _target->Draws(); }

void UIBatcher::DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    Quad q{texture, blend, {corners[0], corners[1], corners[2], corners[3]}, {}, 0};
    float x0 = corners[0].Position.X, y0 = corners[0].Position.Y, x1 = x0, y1 = y0;
    for (const Vertex& v : corners) {
        x0 = std::min(x0, v.Position.X);
        y0 = std::min(y0, v.Position.Y);
        x1 = std::max(x1, v.Position.X);
        y1 = std::max(y1, v.Position.Y);
    }
    q.Bounds = Rect(x0, y0, x1 - x0, y1 - y0);
    _quads.push_back(q);
}

void UIBatcher::SetClip(const Rect& pixels) {
    if (pixels == _clip) return;
    // Queued quads belong to the old clip, so they must go out before it changes.
    Flush();
    _clip = pixels;
    if (_target) _target->SetClip(pixels);
    _clipSent = true;
}

void UIBatcher::Flush() {
    if (_quads.empty() || !_target) {
        _quads.clear();
        return;
    }
    // A quad goes one layer above every earlier quad it overlaps that has another texture, and
    // into the same layer as an overlapping one of its own texture.
    const int n = static_cast<int>(_quads.size());
    // Depths build on earlier ones, so this runs in submission order, comparing each quad with all
    // before it. Say A and C use one texture, B another, and only A and B overlap: the depths are
    // 0, 1, 0 for A, B, C, and drawing A, C, B takes two textures in turn instead of three.
    for (int i = 0; i < n; ++i) {
        Quad& q = _quads[i];
        int depth = 0;
        for (int j = 0; j < i; ++j) {
            const Quad& p = _quads[j];
            if (!p.Bounds.Overlaps(q.Bounds)) continue;
            bool same = p.Source == q.Source && p.Blend == q.Blend;
            depth = std::max(depth, same ? p.Depth : p.Depth + 1);
        }
        q.Depth = depth;
    }
    _order.resize(n);
    for (int i = 0; i < n; ++i) _order[i] = i;
    // Within a layer, group by texture in the order textures first appear there.
    std::stable_sort(_order.begin(), _order.end(), [this](int a, int b) {
        const Quad &qa = _quads[a], &qb = _quads[b];
        if (qa.Depth != qb.Depth) return qa.Depth < qb.Depth;
        // Textures are ordered by address, which is enough to bring equal ones together; the
        // stable sort keeps quads of the same depth, texture and blend in submission order.
        if (qa.Source != qb.Source) return qa.Source < qb.Source;
        return static_cast<int>(qa.Blend) < static_cast<int>(qb.Blend);
    });
    for (int i : _order) {
        const Quad& q = _quads[i];
        if (q.Source != _lastSource || static_cast<int>(q.Blend) != _lastBlend) {
            ++g_switches;
            _lastSource = q.Source;
            _lastBlend = static_cast<int>(q.Blend);
        }
        _target->DrawQuad(q.Source, q.Corners, q.Blend);
    }
    _quads.clear();
}

} // namespace Engine
