#pragma once

#include <cstdint>

namespace Engine {

class Camera;
class Renderer;

// Something drawn in the world through the main camera (sprites, particle systems). The world
// draws by DrawOrder, then in the order the drawables were created. Registers itself with
// Graphics for its whole life.
class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    virtual int DrawOrder() const = 0;
    // Drawn this frame (enabled, active, something to show).
    virtual bool DrawVisible() const = 0;
    // Output pixels = reference pixels x scale.
    virtual void DrawWorld(Renderer& renderer, const Camera& camera, float scale) const = 0;

    // Creation order, the tie-break after DrawOrder.
    std::uint64_t Sequence() const { return _sequence; }

private:
    std::uint64_t _sequence;
};

} // namespace Engine
