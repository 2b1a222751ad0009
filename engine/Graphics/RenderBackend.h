#pragma once

#include "engine/Core/Color.h"

namespace Engine {

// Where a frame is drawn. The renderer draws between BeginFrame and EndFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // Size of the drawing area in reference pixels.
    virtual int ReferenceWidth() const = 0;
    virtual int ReferenceHeight() const = 0;
    // False for the headless backend, which draws nothing.
    virtual bool Draws() const = 0;

    void SetClearColor(Color color) { _clear = color; }
    Color ClearColor() const { return _clear; }

private:
    Color _clear = Color::Black();
};

} // namespace Engine
