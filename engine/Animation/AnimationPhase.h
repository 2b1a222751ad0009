#pragma once

namespace Engine {

// Adds the animation step (animators, then skeleton animations) to the frame once, after the
// tweens. Animating components call it when made.
void EnsureAnimationPhase();

} // namespace Engine
