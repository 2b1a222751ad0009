#include "Field/Cameras/CameraController.h"

#include "Managers/Game/FieldManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"

#include <algorithm>

void CameraController::Awake() {
    SessionInstance<CameraController>::Set(this);
    Engine::Transform* self = GetTransform();
    Engine::Transform* parent = self->Parent();
    if (parent == nullptr) {
        // A camera placed on its own gets a holder to move, so that shakes stay local to it.
        Engine::GameObject* holder = Engine::GameObject::Create("CameraHolder");
        holder->GetTransform()->SetPosition(self->Position());
        self->SetParent(holder->GetTransform(), true);
        parent = holder->GetTransform();
    }
    _holder = parent;
}

void CameraController::OnDestroy() { SessionInstance<CameraController>::Forget(this); }

Engine::Transform* CameraController::Holder() const { return _holder.Get(); }

void CameraController::Init(Engine::Transform* player) {
    _player = player;
    auto* camera = GetComponent<Engine::Camera>();
    const float a = camera ? camera->OrthographicSize() : 5.0f;
    const float halfWidth = camera ? camera->WorldBounds().Width * 0.5f : a * 0.45f;
    // Without a camera, a is 5 and halfWidth 2.25, so _minX is 2.55 and _maxX is Width - 2.55.
    _minX = halfWidth + 0.3f;
    _maxX = FieldManager::Width - _minX;
    _maxY = 4.29f - a;
    _minY = a + FieldManager::MinY() - 0.3f;
    if (player != nullptr) {
        const Engine::Vec3 p = player->Position();
        // Only X and Y are taken; Z keeps its initial -10.
        _position.X = p.X;
        _position.Y = p.Y;
    }
    if (Engine::Transform* holder = Holder()) holder->SetPosition(_position);
}

void CameraController::LateUpdate() {
    Engine::Transform* holder = Holder();
    Engine::Transform* player = _player.Get();
    if (holder == nullptr) return;
    const float dt = Engine::Time::DeltaTime();
    if (player != nullptr) {
        const Engine::Vec3 p = player->Position();
        const Engine::Vec3 h = holder->Position();
        // A field narrower than the view keeps the camera on its middle.
        const float maxX = std::max(_minX, _maxX), minY = std::min(_minY, _maxY);
        // The step follows the player's distance from the holder, not from the target point: at dt
        // 0.02 and a gap of 2 it is 5 x 0.02 x 2 = 0.2. std::clamp requires ordered bounds, hence
        // the adjusted maxX and minY.
        _position.X = std::clamp(_position.X + FollowRate * dt * (p.X - h.X), _minX, maxX);
        _position.Y = std::clamp(_position.Y + FollowRate * dt * (p.Y - h.Y), minY, _maxY);
    }
    holder->SetPosition(Engine::Vec3::Lerp(holder->Position(), _position, EaseShare));
    if (_shake.Active()) GetTransform()->SetLocalPosition(_shake.Tick(dt));
}

void CameraController::Shake(float power) {
    // Removes the offset left by a shake that is cut short. Power 2 then gives 1 s at strength
    // 0.2.
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _shake.Start(0.5f * power, 0.1f * power, 10, 90.0f, true);
}
