#pragma once

#include "engine/EngineFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/SpriteRenderer.h"

#include <string>
#include <vector>

// Writes down the clip events it receives with the frame they came in.
class EventLog : public Engine::Component {
public:
    std::vector<std::string> Heard;
    std::vector<std::uint64_t> Frames;
    std::function<void(const std::string&)> OnEvent;

    void Hit() { Note("Hit"); }
    void Done() { Note("Done"); }
    void Step() { Note("Step"); }

    static void RegisterEvents() {
        Engine::AnimationEvents::Register<EventLog>("Hit", &EventLog::Hit);
        Engine::AnimationEvents::Register<EventLog>("Done", &EventLog::Done);
        Engine::AnimationEvents::Register<EventLog>("Step", &EventLog::Step);
    }

private:
    void Note(const std::string& name) {
        Heard.push_back(name);
        Frames.push_back(Engine::Time::FrameCount());
        if (OnEvent) OnEvent(name);
    }
};

// A small rig in a throw-away store: "Hero" with "Body" and "Body/Arm" (a SpriteRenderer), and
// clips: Idle (loops, moves Body), Attack (0.5 s, turns Arm, events Hit at 0.25 and Done at
// 0.5; its speed follows AttackSpeed), Walk (0.4 s loop, Step at 0.2), Fade (alpha of Arm, then
// hands over to Idle).
class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventLog::RegisterEvents();
        store.Write("Anim/Hero/Idle.json", R"({"loop": true, "length": 1,
            "curves": [{"path": "Body", "property": "position", "keys": [[0, [0, 0]], [1, [0, 1]]]}]})");
        store.Write("Anim/Hero/Attack.json", R"({"length": 0.5,
            "curves": [{"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [0.5, 90]]}],
            "events": [{"time": 0.25, "name": "Hit"}, {"time": 0.5, "name": "Done"}]})");
        store.Write("Anim/Hero/Walk.json", R"({"loop": true, "length": 0.4,
            "curves": [{"path": "Body", "property": "scale", "interpolation": "step", "keys": [[0, 1], [0.2, [1.5, 0.5]]]}],
            "events": [{"time": 0.2, "name": "Step"}]})");
        store.Write("Anim/Hero/Fade.json", R"({"length": 0.2,
            "curves": [{"path": "Body/Arm", "property": "alpha", "keys": [[0, 1], [0.2, 0]]}]})");
        store.Write("Anim/Hero/Hero.json", R"({"parameters": {"AttackSpeed": 1}, "states": [
            {"name": "Idle", "clip": "Idle"},
            {"name": "Attack", "clip": "Attack", "speedParameter": "AttackSpeed"},
            {"name": "Walk", "clip": "Walk"},
            {"name": "Fade", "clip": "Fade", "next": "Idle"}]})");

        hero = Engine::GameObject::Create("Hero");
        body = Engine::GameObject::Create("Body", hero);
        arm = Engine::GameObject::Create("Arm", body);
        arm->AddComponent<Engine::SpriteRenderer>();
        log = hero->AddComponent<EventLog>();
    }

    Engine::Transform* Body() const { return body->GetTransform(); }
    Engine::Transform* Arm() const { return arm->GetTransform(); }

    TempStore store;
    Engine::GameObject* hero = nullptr;
    Engine::GameObject* body = nullptr;
    Engine::GameObject* arm = nullptr;
    EventLog* log = nullptr;
};
