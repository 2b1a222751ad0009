#include "Managers/Base/UpdateManager.h"

#include <algorithm>

void UpdateManager::Add(IUpdateable* update) {
    if (update == nullptr || Contains(update)) return;
    _updates.push_back(update);
}

void UpdateManager::Remove(IUpdateable* update) {
    auto it = std::find(_updates.begin(), _updates.end(), update);
    if (it == _updates.end() || update == nullptr) return;
    if (_inPass) {
        *it = nullptr;
        _needsSweep = true;
    } else {
        _updates.erase(it);
    }
}

bool UpdateManager::Contains(const IUpdateable* update) const {
    return update != nullptr && std::find(_updates.begin(), _updates.end(), update) != _updates.end();
}

int UpdateManager::Count() const {
    return static_cast<int>(std::count_if(_updates.begin(), _updates.end(), [](auto* u) { return u != nullptr; }));
}

// The count is taken up front, so entries added during the pass are first called next frame.
// An entry removed during the pass before its turn is skipped.
void UpdateManager::Update() {
    const size_t n = _updates.size();
    _inPass = true;
    for (size_t i = 0; i < n; ++i) {
        if (IUpdateable* u = _updates[i]) u->OnUpdate();
    }
    _inPass = false;
    if (_needsSweep) {
        _updates.erase(std::remove(_updates.begin(), _updates.end(), nullptr), _updates.end());
        _needsSweep = false;
    }
}
