#pragma once

#include "game/ShippedResourcesFixture.h"

#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Utils/Define.h"

#include <memory>
#include <utility>

// A new player playing in English (music and effects off, batches of 1), over the tables loaded so far.
inline void LoadNewEnglishPlayer() {
    DbUserSetting::List settings;
    settings.push_back(std::make_unique<DbUserSetting>(0, false, false, Define::Language::English, 0.0f, 0.0f, 1, 1));
    DbUserSetting::Init(std::move(settings));
    PlayerData::LoadNewPlayer();
}

// The screens' world: the shipped templates and tables, a new English player and its settings.
class NewPlayerTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        StaticTables::LoadAll();
        LoadNewEnglishPlayer();
        SettingController::I().Init();
    }
};
