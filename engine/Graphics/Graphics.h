#pragma once

#include "engine/Core/Vec2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Renderer;
class WorldDrawable;

// The draw phase of a frame: the world's sprites through the main camera, then the overlays
// (UI canvases) by their order. Frames go to the window when the application has one, to an
// offscreen picture when one was asked for, and to the backend's null renderer when headless.
// The application presents the screen after the draw phase.
class Graphics {
public:
    // Adds the draw step to the frame once; drawing components call it themselves.
    static void EnsureInstalled();

    // The reference resolution of the running application (922 x 2048 when none runs).
    static Vec2 ReferenceSize();
    // Output pixels per reference pixel for a renderer.
    static float Scale(const Renderer& renderer);

    // The renderer frames are drawn with now.
    static Renderer& Output();
    // Draws every following frame into a picture in memory of that many pixels (screenshots
    // without a display). Width 0 turns it off again.
    static void UseOffscreen(int width, int height);

    // The last drawn frame as PNG. In a run that draws nothing (headless) the present state is
    // drawn once in software for the picture. False (logged) when the file cannot be written.
    static bool Screenshot(const std::string& path);

    // Something drawn over the world in reference coordinates, lowest order first, equal orders
    // in the order they were added. The callback gets the renderer and its scale. Removing one
    // costs the same however many there are; a stale id removes nothing.
    using OverlayId = std::uint64_t;
    using Overlay = std::function<void(Renderer&, float scale)>;
    static OverlayId AddOverlay(int order, Overlay draw);
    static void RemoveOverlay(OverlayId id);

    // One whole picture into a renderer: clear, world, overlays. The draw step calls it with
    // Output(); tests call it with their own renderer. A renderer that shows nothing (Draws()
    // false) is sent the world's quads to count (if it CountsWorld), in no particular order, and
    // no overlay.
    static void DrawFrame(Renderer& renderer);

    // Drops offscreen output and overlays (tests).
    static void Reset();

    // Engine (the application, engine/App): the backend's screen and the reference resolution
    // while an application runs (from Init to Shutdown; null and 922 x 2048 otherwise).
    static void SetScreen(Renderer* screen, Vec2 referenceSize);
    // Engine: what makes the pictures in memory of UseOffscreen and of headless screenshots (the
    // SDL backend's software renderer, set by the application). Without one there are none.
    using OffscreenMaker = std::function<std::unique_ptr<Renderer>(int width, int height)>;
    static void SetOffscreenMaker(OffscreenMaker maker);

    // Engine: world drawables (sprites, particle systems) announce themselves here.
    static void Register(WorldDrawable* drawable);
    static void Unregister(WorldDrawable* drawable);
};

} // namespace Engine
