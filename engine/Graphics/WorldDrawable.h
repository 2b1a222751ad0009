#pragma once

#include <cstdint>

namespace Engine {

class Camera;
class Renderer;

// Something drawn in the world through the main camera (sprites, particle systems). The world
// draws by DrawOrder, then from the top of the world down (DrawDepth, higher first), so of two
// units with the same order the one lower on the field stands in front; then in the order the
// drawables were created. Registers itself with
// Graphics for its whole life.
class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    virtual int DrawOrder() const = 0;
    // The world y the world sorts equal orders by (its object's position).
    virtual float DrawDepth() const { return 0.0f; }
    // Drawn this frame (enabled, active, something to show).
    virtual bool DrawVisible() const = 0;
    // Output pixels = reference pixels x scale.
    virtual void DrawWorld(Renderer& renderer, const Camera& camera, float scale) const = 0;

    // Creation order, the tie-break after DrawOrder and DrawDepth.
    std::uint64_t Sequence() const { return _sequence; }

private:
    std::uint64_t _sequence;
};

} // namespace Engine
