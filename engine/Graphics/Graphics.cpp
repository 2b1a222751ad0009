#include "engine/Graphics/Graphics.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/OverlayList.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/WorldDrawable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

struct DrawEntry {
    WorldDrawable* Drawable;
    int Order;
    float Depth;
    bool Visible;
};

// Sequences are unique, so the order is total: any sort gives the same list.
bool DrawsBefore(const DrawEntry& a, const DrawEntry& b) {
    if (a.Order != b.Order) return a.Order < b.Order;
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    return a.Drawable->Sequence() < b.Drawable->Sequence();
}

// From one frame to the next few drawables change places: an insertion sort moves only those.
// When many did (the first frame, a whole scene loaded) it hands over to std::sort.
void SortNearlySorted(std::vector<DrawEntry>& list) {
    const std::size_t budget = 4 * list.size() + 64;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!DrawsBefore(list[i], list[i - 1])) continue;
        const DrawEntry moving = list[i];
        std::size_t j = i;
        for (; j > 0 && DrawsBefore(moving, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = moving;
        moves += i - j;
        if (moves > budget) {
            std::sort(list.begin(), list.end(), DrawsBefore);
            return;
        }
    }
}

struct GraphicsState {
    bool installed = false;
    Renderer* screen = nullptr; // the running application's
    Vec2 reference{922.0f, 2048.0f};
    Graphics::OffscreenMaker makeOffscreen;
    std::unique_ptr<Renderer> offscreen;
    OverlayList overlays;
    // Every drawable in the order of the last frame's draw, with the keys it was sorted by.
    std::vector<DrawEntry> drawables;
};

// Never destroyed: drawables still unregister while the world is torn down at exit.
GraphicsState& State() {
    static auto* state = new GraphicsState;
    return *state;
}

void DrawStep() { Graphics::DrawFrame(Graphics::Output()); }

std::unique_ptr<Renderer> MakeOffscreen(int width, int height) {
    if (!State().makeOffscreen) {
        Log::Error("no picture in memory can be made: no application has set up its backend");
        return nullptr;
    }
    return State().makeOffscreen(width, height);
}

} // namespace

void Graphics::EnsureInstalled() {
    if (State().installed) return;
    State().installed = true;
    FrameHooks::Add(FramePhase::Draw, DrawStep);
    // The backend's renderer goes with the backend.
    FrameHooks::Add(FramePhase::Shutdown, [] { Renderer::SetMain(State().offscreen.get()); });
}

Vec2 Graphics::ReferenceSize() { return State().reference; }

void Graphics::SetScreen(Renderer* screen, Vec2 referenceSize) {
    State().screen = screen;
    State().reference = referenceSize;
}

void Graphics::SetOffscreenMaker(OffscreenMaker maker) { State().makeOffscreen = std::move(maker); }

float Graphics::Scale(const Renderer& renderer) { return renderer.Width() / ReferenceSize().X; }

Renderer& Graphics::Output() {
    EnsureInstalled();
    auto& s = State();
    if (s.offscreen) {
        Renderer::SetMain(s.offscreen.get());
        return *s.offscreen;
    }
    if (s.screen) {
        Renderer::SetMain(s.screen);
        return *s.screen;
    }
    Renderer::SetMain(nullptr);
    return Renderer::Main();
}

void Graphics::UseOffscreen(int width, int height) {
    EnsureInstalled();
    auto& s = State();
    s.offscreen.reset();
    Renderer::SetMain(nullptr);
    if (width > 0 && height > 0) s.offscreen = MakeOffscreen(width, height);
}

bool Graphics::Screenshot(const std::string& path) {
    Renderer& out = Output();
    if (out.Draws()) {
        // Asked for before any frame reached this output: draw the present state first.
        if (out.FramesDrawn() == 0) DrawFrame(out);
        return out.Screenshot(path);
    }
    // Nothing is drawn in this run: draw the present state once, in software at the reference
    // resolution, just for this picture. No video driver is involved.
    Vec2 reference = ReferenceSize();
    auto picture = MakeOffscreen(static_cast<int>(reference.X), static_cast<int>(reference.Y));
    if (!picture) return false;
    DrawFrame(*picture);
    return picture->Screenshot(path);
}

Graphics::OverlayId Graphics::AddOverlay(int order, Overlay draw) {
    EnsureInstalled();
    return State().overlays.Add(order, std::move(draw));
}

void Graphics::RemoveOverlay(OverlayId id) { State().overlays.Remove(id); }

void Graphics::DrawFrame(Renderer& renderer) {
    Camera* camera = Camera::Main();
    renderer.BeginFrame(camera ? camera->BackgroundColor() : Color::Black());
    float scale = Scale(renderer);
    if (camera && !renderer.Draws()) {
        // An output that shows nothing only counts what would be drawn: no order, no depth.
        if (renderer.CountsWorld())
            for (const DrawEntry& e : State().drawables)
                if (e.Drawable->DrawVisible()) e.Drawable->DrawWorld(renderer, *camera, scale);
    } else if (camera) {
        // Kept between frames: drawing allocates nothing once it has grown.
        static std::vector<WorldDrawable*> visible;
        visible.clear();
        auto& drawables = State().drawables;
        // A hidden drawable keeps its last keys: wherever they put it, the visible ones between
        // themselves are in order.
        for (DrawEntry& e : drawables) {
            e.Visible = e.Drawable->DrawVisible();
            if (!e.Visible) continue;
            e.Order = e.Drawable->DrawOrder();
            e.Depth = e.Drawable->DrawDepth();
        }
        SortNearlySorted(drawables);
        for (const DrawEntry& e : drawables)
            if (e.Visible) visible.push_back(e.Drawable);
        for (WorldDrawable* drawable : visible) drawable->DrawWorld(renderer, *camera, scale);
    }
    // Overlays are screen pictures (canvases, text): an output that shows nothing skips laying them out.
    if (renderer.Draws()) State().overlays.DrawAll(renderer, scale);
    renderer.EndFrame();
}

void Graphics::Reset() {
    auto& s = State();
    s.offscreen.reset();
    s.overlays.Clear();
    Renderer::SetMain(nullptr);
}

void Graphics::Register(WorldDrawable* drawable) {
    EnsureInstalled();
    State().drawables.push_back({drawable, 0, 0.0f, false}); // sorted when first drawn
}

void Graphics::Unregister(WorldDrawable* drawable) {
    std::erase_if(State().drawables, [drawable](const DrawEntry& e) { return e.Drawable == drawable; });
}

} // namespace Engine
