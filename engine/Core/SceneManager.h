#pragma once

#include "engine/Core/SceneError.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Scenes by name. A scene is a build function that creates its objects; loading one destroys
// every object not marked with DontDestroyOnLoad and then runs the build function.
class SceneManager {
public:
    // Registering a name again replaces its build function.
    static void Register(const std::string& name, std::function<void()> build);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    // Asks for a load. Inside a frame it happens at the end of that frame; between frames, at
    // the start of the next frame (before its input poll), so the new scene's components start
    // in that frame. The last request wins. Throws SceneError, naming the scene, when the name
    // is not registered.
    static void LoadScene(const std::string& name);
    // Name of the loaded scene ("" before the first load).
    static const std::string& ActiveSceneName();
    // The scene asked for and not loaded yet.
    static std::optional<std::string> PendingScene();

    // Engine: carries out a pending load now (never inside component calls).
    static void ProcessPendingLoad();
    static void Reset();
};

} // namespace Engine
