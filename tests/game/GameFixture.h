#pragma once

#include "engine/App/Application.h"
#include "engine/Core/Time.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh headless engine per test; the game's root goes with the engine's objects.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        app->Init();
    }
    void TearDown() override {
        Engine::ResetForTests();
        app.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame();
    }
    // One frame that advances the clock by exactly `seconds`.
    void FrameOf(double seconds) {
        app->SetFixedStep(seconds);
        app->RunFrame();
        app->SetFixedStep(1.0 / 60.0);
    }

    std::unique_ptr<Engine::Application> app;
};
