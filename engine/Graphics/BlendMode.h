#pragma once

namespace Engine {

// How a drawn picture meets what is under it.
//   Alpha:    ordinary transparency; the colour tints by multiplying.
//   Screen:   the colour lightens the picture (picture + colour - picture * colour) before the
//             ordinary transparency, so black leaves it as it is and white makes it white.
//   Additive: light added on top (effects).
enum class BlendMode { Alpha, Screen, Additive };

} // namespace Engine
