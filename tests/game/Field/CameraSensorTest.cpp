/*
 * Checks how the camera follows and shakes, and how a trigger sensor keeps its list, on live
 * engine objects stepped frame by frame. Following and shaking act on two transforms: the holder,
 * which is the camera's parent, moves towards the hero, while a shake offsets the camera's local
 * position inside it. Most checks therefore need frames to run after a move, and those made
 * without one pin down what must change within the call itself.
 */
#include "game/Field/FieldFixture.h"

#include "Field/Cameras/CameraController.h"
#include "Field/Colliders/Sensor.h"

#include "engine/Graphics/Camera.h"
#include "engine/Physics/BoxCollider2D.h"

namespace {

using CameraSensorTest = FieldFixture;

struct Rig {
    Engine::GameObject* hero;
    CameraController* camera;
    Engine::Transform* holder;
};

Rig MakeRig(Engine::Vec3 heroAt) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5.7f);
    camera->SetMain(true);
    auto* controller = cameraObject->AddComponent<CameraController>();
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    hero->GetTransform()->SetPosition(heroAt);
    controller->Init(hero->GetTransform());
    // The parent is read last because the camera object is created without one; the controller's
    // setup puts the holder above it.
    return {hero, controller, cameraObject->GetTransform()->Parent()};
}

TEST_F(CameraSensorTest, TheCameraFollowsTheHeroButNeverShowsBeyondTheField) {
    Rig rig = MakeRig({0.5f, -6.5f, 0.0f});
    ASSERT_NE(rig.holder, nullptr);
    EXPECT_EQ(CameraController::I(), rig.camera);
    // Half the portrait view's width plus 0.3 on each side; the top 4.29, the bottom 0.3 past the field.
    const float halfWidth = 5.7f * 922.0f / 2048.0f;
    EXPECT_NEAR(rig.camera->MinX(), halfWidth + 0.3f, 1e-3);
    EXPECT_NEAR(rig.camera->MaxX(), FieldManager::Width - rig.camera->MinX(), 1e-4);
    EXPECT_NEAR(rig.camera->MaxY(), 4.29f - 5.7f, 1e-4);
    // The y limits apply to the view's centre: 4.29 - 5.7 = -1.41 at the top and 5.7 - 6.84 - 0.3
    // = -1.44 at the bottom, which leaves y only 0.03 to move in.
    EXPECT_NEAR(rig.camera->MinY(), 5.7f - 6.84f - 0.3f, 1e-4);
    Frames(300);
    // The hero at (0.5, -6.5) is left of MinX, about 2.87, and below MinY, so the holder has to
    // come to rest in the corner of its range.
    EXPECT_NEAR(rig.holder->Position().X, rig.camera->MinX(), 1e-3);
    EXPECT_NEAR(rig.holder->Position().Y, rig.camera->MinY(), 1e-3);

    rig.hero->GetTransform()->SetPosition({30.0f, 5.0f, 0.0f});
    // The limits are checked after every frame, so a follow that overshoots and then comes back
    // fails too.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        EXPECT_LE(rig.holder->Position().X, rig.camera->MaxX() + 1e-3);
        EXPECT_LE(rig.holder->Position().Y, rig.camera->MaxY() + 1e-3);
    }
    EXPECT_NEAR(rig.holder->Position().X, rig.camera->MaxX(), 1e-3);

    // In the middle it settles on the hero.
    rig.hero->GetTransform()->SetPosition({12.0f, -2.0f, 0.0f});
    Frames(600);
    EXPECT_NEAR(rig.holder->Position().X, 12.0f, 1e-2);
    // At this size the view is nearly as tall as the field's backdrop: y hardly moves.
    EXPECT_GE(rig.holder->Position().Y, rig.camera->MinY() - 1e-3);
    EXPECT_LE(rig.holder->Position().Y, rig.camera->MaxY() + 1e-3);
}

TEST_F(CameraSensorTest, AShakeMovesOnlyTheCameraAndANewOneStartsFromTheCentre) {
    Rig rig = MakeRig(Center);
    Engine::Transform* view = rig.camera->GetTransform();
    rig.camera->Shake(1.0f);
    Frames(6);
    EXPECT_TRUE(rig.camera->IsShaking());
    EXPECT_NE(view->LocalPosition(), Engine::Vec3{});
    rig.camera->Shake(1.0f);
    // No frame runs between the second Shake and this check, so the call itself must zero the old
    // offset.
    EXPECT_EQ(view->LocalPosition(), Engine::Vec3{});
    Frames(40); // 0.5 s for power 1
    EXPECT_FALSE(rig.camera->IsShaking());
    EXPECT_EQ(view->LocalPosition(), Engine::Vec3{});
}

TEST_F(CameraSensorTest, ASensorTracksWhatEntersItsTriggerAndForgetsALoneObjectThatWasDeactivated) {
    Engine::GameObject* owner = Engine::GameObject::Create("Sensor");
    auto* box = owner->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2, 2});
    auto* sensor = owner->AddComponent<Sensor>();
    EXPECT_TRUE(sensor->TriggerEnabled());
    auto unit = [](const char* name, Engine::Vec3 at) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        go->GetTransform()->SetPosition(at);
        return go;
    };
    // The sensor's box reaches 1 from its centre, so A, spanning -0.05 to 0.45 in x, starts inside
    // and B, from 4.75, starts outside.
    Engine::GameObject* a = unit("A", {0.2f, 0, 0});
    Engine::GameObject* b = unit("B", {5, 0, 0});
    Frames(1);
    ASSERT_EQ(sensor->Collides().size(), 1u);
    EXPECT_EQ(sensor->Collides()[0].Get(), a->GetTransform());
    b->GetTransform()->SetPosition({-0.3f, 0.2f, 0});
    Frames(1);
    EXPECT_EQ(sensor->Collides().size(), 2u);
    b->GetTransform()->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(sensor->Collides().size(), 1u);
    EXPECT_TRUE(sensor->Have());
    // Switched off, the trigger reports nothing new; the list stays as it was.
    sensor->SetEnabling(false);
    EXPECT_FALSE(sensor->TriggerEnabled());
    sensor->SetEnabling(true);
    Frames(1);
    // A deactivated object no longer counts.
    a->SetActive(false);
    // Again no frame runs in between: Have must turn false at once, without waiting for a physics
    // step.
    EXPECT_FALSE(sensor->Have());
    // Enabling the sensor starts from an empty list.
    sensor->SetEnabled(false);
    sensor->SetEnabled(true);
    EXPECT_TRUE(sensor->TriggerEnabled());
    EXPECT_TRUE(sensor->Collides().empty());
}

} // namespace
