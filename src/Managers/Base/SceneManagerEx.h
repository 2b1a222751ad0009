#pragma once

#include "Utils/Define.h"

#include <string>

class BaseScene;

// Scene switching by the game's scene names.
class SceneManagerEx {
public:
    // The scene component of the loaded scene, or null.
    BaseScene* CurrentScene() const;
    static std::string GetSceneName(Define::Scene type);
    void LoadScene(Define::Scene type);
    void Clear();
};
