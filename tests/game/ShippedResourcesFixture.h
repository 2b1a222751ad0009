#pragma once

#include "game/GameFixture.h"

#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"

// A fresh engine reading the shipped assets and the build's generated ones, with in-memory
// preferences.
class ShippedResourcesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Prefs::Close();
        Engine::Resources::Reset();
        Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
    }
    void TearDown() override {
        Engine::Prefs::Close();
        Engine::Resources::Reset();
        GameTest::TearDown();
    }
};
