/*
 * Moves a small collider in and out of a 2 by 2 trigger and checks what the sensor on the
 * trigger's object reports. Every change of position or state is followed by one frame before the
 * sensor is read.
 */
#include "engine/EngineFixture.h"

#include "Field/Colliders/Sensor.h"

#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider2D.h"

namespace {

using SensorTriggerTest = EngineTest;

// The sensor on a real trigger: units walking in and out, and the trigger switched off.
TEST_F(SensorTriggerTest, TracksUnitsThatWalkThroughItsTrigger) {
    Engine::GameObject* owner = Engine::GameObject::Create("Sensor");
    auto* box = owner->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
    auto* sensor = owner->AddComponent<Sensor>();
    Engine::GameObject* unit = Engine::GameObject::Create("Unit");
    unit->GetTransform()->SetPosition({5, 0, 0});
    unit->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Frames(1);
    EXPECT_FALSE(sensor->Have());
    unit->GetTransform()->SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_TRUE(sensor->Have());
    // The list holds transforms, so the entry is compared with the unit's transform and not with
    // its object or collider.
    EXPECT_EQ(sensor->Collides().front().Get(), unit->GetTransform());
    unit->GetTransform()->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_FALSE(sensor->Have());

    unit->GetTransform()->SetPosition({0, 0, 0});
    // The unit already stands at the trigger's centre, so only the switch can keep it unsensed.
    sensor->SetEnabling(false);
    Frames(1);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(sensor->Have()) << "a switched-off trigger senses nothing";
    // The unit does not move again: switching on alone must find a collider that is already
    // inside.
    sensor->SetEnabling(true);
    Frames(1);
    EXPECT_TRUE(sensor->Have());
}

} // namespace
