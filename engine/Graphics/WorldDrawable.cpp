/*
 * Numbers drawables from a counter starting at 1 and pairs each registration with a removal on
 * destruction.
 */
#include "engine/Graphics/WorldDrawable.h"

#include "engine/Graphics/Graphics.h"

namespace Engine {

namespace {
std::uint64_t nextSequence = 1;
}

WorldDrawable::WorldDrawable() : _sequence(nextSequence++) { Graphics::Register(this); }

WorldDrawable::~WorldDrawable() { Graphics::Unregister(this); }

} // namespace Engine
