#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Base of everything the world owns (objects and components). Carries the life token that weak
// handles (Ref<T>) watch, so a handle reads as gone once the engine has destroyed the thing.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process, never reused.
    std::uint64_t InstanceId() const { return _instanceId; }
    // True from the moment destruction was asked for (it happens at the end of the frame).
    bool DestroyRequested() const { return _destroyRequested; }

    // What Ref<T> watches: expires when the engine destroys this object.
    std::weak_ptr<const void> LifeToken() const { return _life; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }
    // Expires every handle; called by the engine right before the memory goes.
    void ExpireHandles() { _life.reset(); }

private:
    friend class World;
    std::shared_ptr<const void> _life;
    std::uint64_t _instanceId;
    bool _destroyRequested = false;
};

} // namespace Engine
