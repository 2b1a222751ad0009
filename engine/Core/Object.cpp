/*
 * Gives each object its own life token and the next instance id, from 1.
 */
#include "engine/Core/Object.h"

namespace Engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<char>(0)), _instanceId(g_nextInstanceId++) {}

Object::~Object() = default;

} // namespace Engine
