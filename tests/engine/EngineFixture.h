#pragma once

#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fresh headless engine per test.
class EngineTest : public ::testing::Test {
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

    // Lives as long as the fixture: components still write to it while TearDown destroys them.
    std::vector<std::string> j;
    std::unique_ptr<Engine::Application> app;
};

// Writes every lifecycle call as "<tag>:<Phase>" into a shared journal; optional actions run
// inside chosen phases.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>* journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    std::function<void(Recorder*)> OnAwake, OnStartDo, OnUpdateDo, OnLateUpdateDo, OnEnableDo, OnDisableDo, OnDestroyDo;
    int Updates = 0;

protected:
    void Awake() override { Note("Awake", OnAwake); }
    void OnEnable() override { Note("OnEnable", OnEnableDo); }
    void Start() override { Note("Start", OnStartDo); }
    void Update() override {
        ++Updates;
        Note("Update", OnUpdateDo);
    }
    void LateUpdate() override { Note("LateUpdate", OnLateUpdateDo); }
    void OnDisable() override { Note("OnDisable", OnDisableDo); }
    void OnDestroy() override { Note("OnDestroy", OnDestroyDo); }

private:
    void Note(const char* phase, const std::function<void(Recorder*)>& action) {
        _journal->push_back(_tag + ":" + phase);
        if (action) action(this);
    }
    std::vector<std::string>* _journal;
    std::string _tag;
};

using Journal = std::vector<std::string>;
