/*
 * Checks how animation events reach the components of one object. Small components append a line
 * to a shared log when called, so a test can compare both the count Send returns and the order of
 * the calls.
 */
#include "engine/EngineFixture.h"

#include "engine/Animation/AnimationEvents.h"

using namespace Engine;

namespace {

class Effect : public Component {
public:
    // Not owned; a test must set it before sending an event, since the handlers write through it
    // unchecked.
    std::vector<std::string>* Log = nullptr;
    virtual void Hit() { Log->push_back("Effect.Hit"); }
};

class Meteor : public Effect {
public:
    void Hit() override { Log->push_back("Meteor.Hit"); }
    void PlayParticle() { Log->push_back("Meteor.PlayParticle"); }
};

class Relay : public Component {
public:
    std::vector<std::string>* Log = nullptr;
    void PlayParticle() { Log->push_back("Relay.PlayParticle"); }
    // Throws on purpose, to show that the remaining handlers still run.
    void Explode() { throw std::runtime_error("boom"); }
};

using AnimationEventsTest = EngineTest;

TEST_F(AnimationEventsTest, EveryRegisteredTypeOnTheObjectIsCalledInComponentOrder) {
    AnimationEvents::Register<Effect>("Hit", &Effect::Hit);
    AnimationEvents::Register<Meteor>("PlayParticle", &Meteor::PlayParticle);
    AnimationEvents::Register<Relay>("PlayParticle", &Relay::PlayParticle);
    GameObject* obj = GameObject::Create("Meteor");
    // Relay is attached before Meteor although Meteor registered "PlayParticle" first, so the
    // expected order can only come from the components.
    obj->AddComponent<Relay>()->Log = &j;
    obj->AddComponent<Meteor>()->Log = &j;
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Relay>()->Log = &j;

    // Only Effect registered "Hit"; Meteor answers because it derives from Effect.
    EXPECT_EQ(AnimationEvents::Send(*obj, "Hit"), 1);
    EXPECT_EQ(AnimationEvents::Send(*obj, "PlayParticle"), 2);
    EXPECT_EQ(j, (Journal{"Meteor.Hit", "Relay.PlayParticle", "Meteor.PlayParticle"}))
        << "a base type's registration reaches the derived override; only this object hears it";
    EXPECT_EQ(AnimationEvents::Send(*obj, "NobodyListens"), 0);
}

TEST_F(AnimationEventsTest, RegisteringATypeAgainReplacesItsHandlerAndAFailingOneDoesNotStopOthers) {
    AnimationEvents::Register<Relay>("Twice", &Relay::PlayParticle);
    AnimationEvents::Register<Relay>("Twice", &Relay::PlayParticle);
    AnimationEvents::Register<Relay>("Explode", &Relay::Explode);
    AnimationEvents::Register<Effect>("Explode", &Effect::Hit);
    GameObject* obj = GameObject::Create("Obj");
    obj->AddComponent<Relay>()->Log = &j;
    obj->AddComponent<Effect>()->Log = &j;
    EXPECT_EQ(AnimationEvents::Send(*obj, "Twice"), 1);
    // The throwing Relay counts among the two, and Effect after it still logs its line.
    EXPECT_EQ(AnimationEvents::Send(*obj, "Explode"), 2);
    EXPECT_EQ(j, (Journal{"Relay.PlayParticle", "Effect.Hit"}));
    EXPECT_EQ(AnimationEvents::Id("Twice"), AnimationEvents::Id("Twice"));
    EXPECT_EQ(AnimationEvents::Name(AnimationEvents::Id("Twice")), "Twice");
}

} // namespace
