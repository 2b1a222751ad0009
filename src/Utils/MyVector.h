#pragma once

#include "engine/Core/Vec3.h"

// The game's name for the engine's three-component vector.
using MyVector = Engine::Vec3;
