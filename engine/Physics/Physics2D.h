#pragma once

#include <cstddef>

namespace Engine {

class BoxCollider2D;

// The 2D trigger world: every enabled BoxCollider2D, and the pairs that overlap. Step runs once
// per frame after LateUpdate (installed when the first collider is enabled). Broad phase: sort
// and sweep along x over the colliders' boxes, so a few hundred colliders cost little; nothing
// is allocated once the buffers have grown to the scene's size.
class Physics2D {
public:
    // Finds the pairs that began and stopped overlapping since the last step and calls
    // OnTriggerEnter2D / OnTriggerExit2D on both objects' components: exits first, then
    // enters, each in a fixed order (by the colliders' creation).
    static void Step();
    static std::size_t ColliderCount();
    static std::size_t PairCount();

    // Engine: colliders announce themselves when enabled and leave when disabled.
    static void Add(BoxCollider2D* collider);
    static void Remove(BoxCollider2D* collider);

private:
    // Calls the callback on every component of self's object (skipping those being destroyed).
    static void Deliver(BoxCollider2D* self, BoxCollider2D* other, bool enter);
};

} // namespace Engine
