#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"
#include "engine/Graphics/BlendMode.h"

#include <string>

namespace Engine {

class Texture;

// A corner of a drawn quad: position in output pixels (origin top-left, y down), texture
// coordinates in [0, 1] and the corner's colour.
struct Vertex {
    Vec2 Position;
    Vec2 Uv;
    Color Colour = Color::White();
};

// The engine's one drawing interface: textured quads into an output (a window, a picture in
// memory, or nothing when headless). Consecutive quads with the same texture and blend mode go
// out as one batch. Between BeginFrame and EndFrame only. The implementations live in
// engine/Backends: SdlRenderer (window or offscreen picture) and NullRenderer (headless).
class Renderer {
public:
    struct FrameStats {
        int Quads = 0;
        int Batches = 0; // draw calls sent to the device
    };

    // A renderer installed as the main one uninstalls itself when it goes.
    virtual ~Renderer();

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // False for the null renderer: nothing is drawn, screenshots are refused.
    virtual bool Draws() const = 0;
    // An output that does not draw is still sent the world's quads to count, unless it says no.
    virtual bool CountsWorld() const { return true; }

    virtual void BeginFrame(Color clear) = 0;
    // Corners in order top-left, top-right, bottom-right, bottom-left. A null texture fills.
    virtual void DrawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend) = 0;
    // Sends what is batched; the picture is complete after this.
    virtual void EndFrame() = 0;
    // Shows the last completed frame in its window, if it has one (the application calls it
    // once a frame, after the draw phase).
    virtual void Present() = 0;
    // Writes the last completed frame as PNG. False (and a log line) when it cannot.
    virtual bool Screenshot(const std::string& path) = 0;

    // Clip to a rectangle in output pixels; an empty rectangle clears the clip.
    virtual void SetClip(const Rect& pixels) = 0;

    const FrameStats& LastFrame() const { return _last; }
    // Frames completed (EndFrame) so far.
    long long FramesDrawn() const { return _framesDrawn; }
    const FrameStats& CurrentFrame() const { return _current; }

    // Helpers over DrawQuad.
    // A texture region (uv in [0, 1], y down) into an axis-aligned pixel rectangle.
    void DrawImage(const Texture* texture, const Rect& pixels, const Rect& uv, Color colour,
                   BlendMode blend = BlendMode::Alpha);
    void FillRect(const Rect& pixels, Color colour);

    // The renderer of the running application (null renderer until one is installed).
    static Renderer& Main();
    // Installs the main renderer; the caller keeps ownership. nullptr puts the null one back.
    static void SetMain(Renderer* renderer);

protected:
    FrameStats _current;
    FrameStats _last;
    long long _framesDrawn = 0;
};

} // namespace Engine
