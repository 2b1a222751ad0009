#include "game/Field/FieldFixture.h"

#include "Field/Cameras/CameraController.h"
#include "Field/Colliders/Sensor.h"

#include "engine/Graphics/Camera.h"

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
    EXPECT_NEAR(rig.camera->MinY(), 5.7f - 6.84f - 0.3f, 1e-4);
    Frames(300);
    EXPECT_NEAR(rig.holder->Position().X, rig.camera->MinX(), 1e-3);
    EXPECT_NEAR(rig.holder->Position().Y, rig.camera->MinY(), 1e-3);

    rig.hero->GetTransform()->SetPosition({30.0f, 5.0f, 0.0f});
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
    EXPECT_EQ(view->LocalPosition(), Engine::Vec3{});
    Frames(40); // 0.5 s for power 1
    EXPECT_FALSE(rig.camera->IsShaking());
    EXPECT_EQ(view->LocalPosition(), Engine::Vec3{});
}

TEST_F(CameraSensorTest, ASensorTracksEntriesOnceAndForgetsALoneObjectThatWasDeactivated) {
    Engine::GameObject* owner = Engine::GameObject::Create("Sensor");
    auto* sensor = owner->AddComponent<Sensor>();
    EXPECT_TRUE(sensor->TriggerEnabled());
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    EXPECT_FALSE(sensor->Have());
    sensor->OnTriggerEnter2D(a->GetTransform());
    sensor->OnTriggerEnter2D(a->GetTransform());
    sensor->OnTriggerEnter2D(b->GetTransform());
    EXPECT_EQ(sensor->Collides().size(), 2u);
    sensor->OnTriggerExit2D(b->GetTransform());
    EXPECT_TRUE(sensor->Have());
    a->SetActive(false);
    EXPECT_FALSE(sensor->Have());
    sensor->SetEnabling(false);
    EXPECT_FALSE(sensor->TriggerEnabled());
    sensor->SetEnabled(false);
    sensor->SetEnabled(true);
    EXPECT_TRUE(sensor->TriggerEnabled());
    EXPECT_TRUE(sensor->Collides().empty());
}

} // namespace
