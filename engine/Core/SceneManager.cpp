/*
 * Keeps build functions by scene name and changes scenes in two steps. LoadScene just records the
 * wanted name; ProcessPendingLoad later clears out the old scene's objects, makes the name active
 * and runs its build function. Both work on one shared state, which Reset empties, registrations
 * included.
 */
#include "engine/Core/SceneManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/World.h"

#include <map>

namespace Engine {

namespace {
struct SceneState {
    std::map<std::string, std::function<void()>> Builders;
    std::string Active;
    std::optional<std::string> Pending;
};
SceneState& S() {
    static SceneState s;
    return s;
}
} // namespace

void SceneManager::Register(const std::string& name, std::function<void()> build) {
    S().Builders[name] = std::move(build);
}

bool SceneManager::IsRegistered(const std::string& name) { return S().Builders.contains(name); }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, build] : S().Builders) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) throw SceneError("scene \"" + name + "\" is not registered");
    S().Pending = name;
}

const std::string& SceneManager::ActiveSceneName() { return S().Active; }

std::optional<std::string> SceneManager::PendingScene() { return S().Pending; }

void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (!s.Pending) return;
    std::string name = std::move(*s.Pending);
    // Cleared before building, so a LoadScene call made by the build function stays pending for
    // the next round.
    s.Pending.reset();
    World& world = World::I();
    world.RequestDestroyOfSceneObjects();
    world.ProcessDestroys();
    s.Active = name;
    // A copy, so the running function survives being replaced if it registers its own name again.
    auto build = s.Builders[name];
    try {
        if (build) build();
    } catch (const std::exception& e) {
        Log::Error("building scene \"" + name + "\" failed: " + e.what());
    }
    world.ProcessDestroys();
}

void SceneManager::Reset() { S() = SceneState{}; }

} // namespace Engine
