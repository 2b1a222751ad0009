/*
 * Maps between world units and reference pixels, and chooses the camera to draw with. The
 * conversions share one scale, taken from the viewport's height, and one centre, the camera's
 * position. Awake enters a camera in a shared list that Main searches, and the destructor takes it
 * out.
 */
#include "engine/Graphics/Camera.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Graphics.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
// Every camera in creation order, so finding the main one (asked by whatever draws, many times a
// frame) walks the cameras instead of every component.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::Awake() {
    Graphics::EnsureInstalled();
    AllCameras().push_back(this);
}

// Harmless for a camera whose Awake never ran: it is not in the list, so nothing is erased.
Camera::~Camera() { std::erase(AllCameras(), this); }

// The viewport's height shows twice _size units: 2048 pixels at size 5 give 204.8 per unit.
float Camera::PixelsPerUnit() const {
    Vec2 reference = Graphics::ReferenceSize();
    return reference.Y * _viewport.Height / (2.0f * _size);
}

Rect Camera::WorldBounds() const {
    Vec2 reference = Graphics::ReferenceSize();
    float ppu = PixelsPerUnit();
    float halfW = reference.X * _viewport.Width / ppu * 0.5f;
    Vec3 at = GetTransform()->Position();
    return {at.X - halfW, at.Y - _size, halfW * 2.0f, _size * 2.0f};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec2 reference = Graphics::ReferenceSize();
    float ppu = PixelsPerUnit();
    Vec3 at = GetTransform()->Position();
    float centreX = reference.X * (_viewport.X + _viewport.Width * 0.5f);
    // The viewport is measured from the bottom but screen y runs down, hence the flip: the bottom
    // half (Y 0, Height 0.5) has its centre at 0.75 of the height.
    float centreY = reference.Y * (1.0f - _viewport.Y - _viewport.Height * 0.5f);
    return {centreX + (world.X - at.X) * ppu, centreY - (world.Y - at.Y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Vec2 reference = Graphics::ReferenceSize();
    float ppu = PixelsPerUnit();
    Vec3 at = GetTransform()->Position();
    float centreX = reference.X * (_viewport.X + _viewport.Width * 0.5f);
    float centreY = reference.Y * (1.0f - _viewport.Y - _viewport.Height * 0.5f);
    return {at.X + (screen.X - centreX) / ppu, at.Y - (screen.Y - centreY) / ppu, at.Z};
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : AllCameras()) {
        // Cameras awaiting destruction stay listed until their destructor runs, so they are
        // skipped here.
        if (camera->DestroyRequested() || camera->Owner()->PendingDestroy()) continue;
        if (!camera->Owner()->ActiveInHierarchy() || !camera->Enabled()) continue;
        if (camera->_isMain) return camera;
        // The strict comparison keeps the earlier camera when depths are equal.
        if (!best || camera->_depth < best->_depth) best = camera;
    }
    return best;
}

} // namespace Engine
