#pragma once

#include "Managers/Base/IUpdateable.h"

#include "engine/Core/Component.h"

#include <vector>

// Ticks the registered units once per frame, in the order they were added.
class UpdateManager : public Engine::Component {
public:
    void Add(IUpdateable* update);
    void Remove(IUpdateable* update);
    bool Contains(const IUpdateable* update) const;
    int Count() const;

    void Update() override;

private:
    // During a pass a removed entry leaves a null in its slot, so indices stay put; the nulls
    // are swept out when the pass ends.
    std::vector<IUpdateable*> _updates;
    bool _inPass = false;
    bool _needsSweep = false;
};
