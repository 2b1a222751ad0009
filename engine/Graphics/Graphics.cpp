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

struct GraphicsState {
    bool installed = false;
    Renderer* screen = nullptr; // the running application's
    Vec2 reference{922.0f, 2048.0f};
    Graphics::OffscreenMaker makeOffscreen;
    std::unique_ptr<Renderer> offscreen;
    OverlayList overlays;
    std::vector<WorldDrawable*> drawables;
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
    if (camera) {
        struct Entry {
            WorldDrawable* Drawable;
            int Order;
            float Depth;
        };
        // Kept between frames: drawing allocates nothing once it has grown.
        static std::vector<Entry> visible;
        visible.clear();
        for (WorldDrawable* drawable : State().drawables)
            if (drawable->DrawVisible()) visible.push_back({drawable, drawable->DrawOrder(), drawable->DrawDepth()});
        // Sequences are unique, so the order is total and a plain sort keeps it stable.
        std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
            if (a.Order != b.Order) return a.Order < b.Order;
            if (a.Depth != b.Depth) return a.Depth > b.Depth;
            return a.Drawable->Sequence() < b.Drawable->Sequence();
        });
        for (const Entry& e : visible) e.Drawable->DrawWorld(renderer, *camera, scale);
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
    State().drawables.push_back(drawable); // sequences only grow, so the list stays in order
}

void Graphics::Unregister(WorldDrawable* drawable) { std::erase(State().drawables, drawable); }

} // namespace Engine
