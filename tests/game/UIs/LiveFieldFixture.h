#pragma once

#include "game/NewPlayerFixture.h"

#include "Scenes/GameScenes.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Input/Input.h"
#include "engine/UI/UIQuery.h"

#include <gtest/gtest.h>

#include <optional>

// A new English player on the real field scene: the HUD, the event system and the fight running.
class LiveFieldTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        Engine::Random::Seed(7);
        GameScenes::Register();
        Engine::SceneManager::LoadScene("Field");
        Frames(3);
    }
    // A finger down and up at the element's centre, through the event system, so whatever lies on
    // top of it takes the press.
    void TapThrough(Engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        std::optional<Engine::Vec2> at = Engine::UIQuery::ScreenCenter(element);
        ASSERT_TRUE(at.has_value()) << element->Name() << " is not on screen";
        using Phase = Engine::Input::PointerPhase;
        Engine::Input::InjectPointerEvent(1, Phase::Down, *at);
        Frames(1);
        Engine::Input::InjectPointerEvent(1, Phase::Up, *at);
        Frames(2);
    }
};
