#pragma once

#include "Managers/Base/BaseScene.h"

#include "engine/Core/Routine.h"

// The battle scene: builds the field, the player, the camera and the HUD.
class FieldScene : public BaseScene {
public:
    void Init() override;
    void Clear() override {}

    // Whole seconds of game time the play-time routine has counted in this scene.
    long long PlaySeconds() const { return _playSeconds; }

private:
    void SpawnPlayer();
    static Engine::Routine PlayTimeChecker(FieldScene* scene);
    long long _playSeconds = 0;
    bool _hasRecords = false;
};
