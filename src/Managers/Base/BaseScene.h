#pragma once

#include "Utils/Define.h"

#include "engine/Core/Component.h"

// One per scene, on the scene's own object.
class BaseScene : public Engine::Component {
public:
    Define::Scene SceneType() const { return _sceneType; }

    void Awake() override { Init(); }
    virtual void Init();
    virtual void Clear() = 0;

protected:
    Define::Scene _sceneType = Define::Scene::Unknown;
};
