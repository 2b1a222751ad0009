#include "Field/DamageText.h"

#include "Managers/Base/PoolManager.h"
#include "Managers/Base/Poolable.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"
#include "Utils/GameLanguages.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/ColorGradient.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextDraw.h"

#include <algorithm>
#include <cmath>

namespace {
// Above the world's sprites and the HUD (order 0), below the popups (from 10), so a popup
// is never written over by the fight behind it.
constexpr int DamageTextOrder = 5;
} // namespace

DamageText* DamageText::Spawn(Engine::Vec3 position, int64_t damage, bool isPlayerAttack, bool isCritical) {
    const auto& source = Manager::Pool().Damage();
    if (!source) return nullptr;
    Poolable* copy = Manager::Pool().Pop(source, 1, nullptr);
    DamageText* text = copy->Owner()->GetOrAddComponent<DamageText>();
    text->Show(position, damage, Define::DamageSize(isPlayerAttack), Define::DamageColor(isPlayerAttack, isCritical),
               isCritical);
    return text;
}

void DamageText::Show(Engine::Vec3 position, int64_t damage, float size,
                      std::shared_ptr<const Engine::ColorGradient> gradient, bool isCritical) {
    NumberFormat::WriteGrouped(_text, damage);
    _size = size;
    _gradient = std::move(gradient);
    _critical = isCritical;
    _start = position;
    _elapsed = 0;
    GetTransform()->SetPosition(position);
}

float DamageText::Alpha() const {
    const float fadeStart = Lifetime - FadeSeconds;
    if (_elapsed <= fadeStart) return 1.0f;
    return std::clamp(1.0f - (_elapsed - fadeStart) / FadeSeconds, 0.0f, 1.0f);
}

Engine::Vec3 DamageText::Position() const {
    // Quick at first, slowing towards the top.
    const float t = std::clamp(_elapsed / Lifetime, 0.0f, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    return _start + Engine::Vec3(0.0f, Rise * eased, 0.0f);
}

float DamageText::Pop() const {
    if (!_critical) return 1.0f;
    const float t = std::clamp(_elapsed / 0.15f, 0.0f, 1.0f);
    return 1.4f - 0.4f * t;
}

void DamageText::OnEnable() {
    if (_overlay == 0)
        _overlay = Engine::Graphics::AddOverlay(DamageTextOrder, [this](Engine::Renderer& r, float s) { Draw(r, s); });
}

void DamageText::OnDisable() {
    if (_overlay != 0) Engine::Graphics::RemoveOverlay(_overlay);
    _overlay = 0;
}

void DamageText::Update() {
    _elapsed += Engine::Time::DeltaTime();
    GetTransform()->SetPosition(Position());
    if (_elapsed >= Lifetime) Manager::Resource().Destroy(Owner());
}

void DamageText::Draw(Engine::Renderer& r, float scale) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || _text.empty()) return;
    const float height = _size * HeightPerSize * Pop() * camera->PixelsPerUnit(); // reference pixels

    Engine::TextRequest request;
    request.Text = _text;
    request.TextFont = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(Define::Language::English));
    if (!request.TextFont) return;
    // Rendered white at the output's pixel size, so the gradient gives the colours.
    const float pixels = std::max(8.0f, std::round(height * scale));
    request.Size = static_cast<int>(pixels);
    Engine::ColorGradient g = _gradient ? *_gradient : Engine::ColorGradient{};
    request.Style.Style = Engine::TextStyle::Kind::Outline;
    request.Style.OutlineWidth = 3;
    request.Style.OutlineColor = g.Outline.value_or(Engine::Color::Black());
    auto rendered = Engine::TextCache::Shared().Get(request);
    if (!rendered || !rendered->Image) return;

    const float alpha = Alpha();
    for (Engine::Color* c : {&g.TopLeft, &g.TopRight, &g.BottomLeft, &g.BottomRight}) c->A *= alpha;
    const float factor = height / pixels;
    const Engine::Vec2 centre = camera->WorldToScreen(GetTransform()->Position());
    const Engine::Vec2 topLeft{centre.X - rendered->Width * factor * 0.5f, centre.Y - rendered->Height * factor * 0.5f};
    Engine::TextDraw::Text(r, scale, *rendered, topLeft, g, factor);
}
