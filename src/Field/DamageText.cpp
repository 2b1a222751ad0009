#include "Field/DamageText.h"

#include "Field/DamageTextArea.h"
#include "Field/DamageTextStack.h"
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
#include "engine/Graphics/Graphics.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextDraw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
    _elapsed = 0;

    // Above the numbers still up where it lands, each on its own line: they all rise alike, so
    // they stay apart.
    _worldSize = MeasureWorldSize();
    DamageTextStack& stack = DamageTextStack::I();
    _start = stack.Place(this, position, _worldSize);
    stack.Moved(this);
    GetTransform()->SetPosition(_start);
}

Engine::Vec3 DamageText::MeasureWorldSize() const {
    // As large as it gets: a critical hit while it pops. The font's digits run a little over half
    // the size wide, the drawn box (line and outline) 1.65 times the size tall; measured from the
    // rule rather than rendered, so a hit costs no text layout.
    const float size = _size * HeightPerSize * (_critical ? CriticalScale + 0.4f : 1.0f);
    const float chars = static_cast<float>(std::max<size_t>(_text.size(), 1));
    return {size * (0.56f * chars + 0.25f), size * 1.7f, 0.0f};
}

float DamageText::Alpha() const {
    const float fadeStart = Lifetime - FadeSeconds;
    if (_elapsed <= fadeStart) return 1.0f;
    return std::clamp(1.0f - (_elapsed - fadeStart) / FadeSeconds, 0.0f, 1.0f);
}

Engine::Vec3 DamageText::Position() const {
    const float t = std::clamp(_elapsed / Lifetime, 0.0f, 1.0f);
    return _start + Engine::Vec3(0.0f, Rise * t, 0.0f);
}

float DamageText::Pop() const {
    if (!_critical) return 1.0f;
    const float t = std::clamp(_elapsed / 0.15f, 0.0f, 1.0f);
    return CriticalScale + 0.4f * (1.0f - t);
}

void DamageText::OnEnable() {
    DamageTextStack::I().Add(this);
    // An overlay: skipped by an output that shows nothing (headless), drawn over the world.
    if (_overlay == 0)
        _overlay = Engine::Graphics::AddOverlay(DrawOrder, [this](Engine::Renderer& r, float s) { Draw(r, s); });
}

void DamageText::OnDisable() {
    DamageTextStack::I().Remove(this);
    if (_overlay != 0) Engine::Graphics::RemoveOverlay(_overlay);
    _overlay = 0;
}

void DamageText::Update() {
    _elapsed += Engine::Time::DeltaTime();
    GetTransform()->SetPosition(Position());
    if (_elapsed >= Lifetime) Manager::Resource().Destroy(Owner());
}

std::optional<std::pair<std::shared_ptr<const Engine::RenderedText>, float>> DamageText::Render(float height,
                                                                                                float scale) const {
    if (_text.empty()) return std::nullopt;
    Engine::TextRequest request;
    request.Text = _text;
    request.TextFont = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(Define::Language::English));
    if (!request.TextFont) return std::nullopt;
    // Rendered white at the output's pixel size, so the gradient gives the colours.
    const float pixels = std::max(8.0f, std::round(height * scale));
    request.Size = static_cast<int>(pixels);
    request.Style.Style = Engine::TextStyle::Kind::Outline;
    request.Style.OutlineWidth = 3;
    request.Style.OutlineColor = _gradient && _gradient->Outline ? *_gradient->Outline : Engine::Color::Black();
    auto rendered = Engine::TextCache::Shared().Get(request);
    if (!rendered || !rendered->Image) return std::nullopt;
    return std::make_pair(std::move(rendered), height / pixels);
}

std::optional<DamageText::Layout> DamageText::LayOut(const Engine::Camera& camera, float scale) const {
    auto rendered = Render(_size * HeightPerSize * Pop() * camera.PixelsPerUnit(), scale);
    if (!rendered) return std::nullopt;
    const Engine::Vec2 screen = Engine::Graphics::ReferenceSize();
    // A number wider than the screen is drawn smaller rather than cut.
    const float width = rendered->first->Width * rendered->second;
    const float room = screen.X - 2 * DamageTextArea::Margin;
    const float factor = rendered->second * (width > room ? room / width : 1.0f);
    const Engine::Vec2 size{rendered->first->Width * factor, rendered->first->Height * factor};
    const Engine::Vec2 centre = camera.WorldToScreen(GetTransform()->Position());
    std::optional<Engine::Rect> box = DamageTextArea::Place(centre, size, screen, DamageTextArea::I().KeepOutRects());
    if (!box) return std::nullopt;
    return Layout{std::move(rendered->first), *box, factor};
}

std::optional<Engine::Rect> DamageText::ScreenRect() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || !IsActiveAndEnabled()) return std::nullopt;
    auto layout = LayOut(*camera, 1.0f);
    return layout ? std::optional<Engine::Rect>(layout->Box) : std::nullopt;
}

void DamageText::Draw(Engine::Renderer& r, float scale) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    auto layout = LayOut(*camera, scale);
    if (!layout) return;
    Engine::ColorGradient g = _gradient ? *_gradient : Engine::ColorGradient{};
    const float alpha = Alpha();
    for (Engine::Color* c : {&g.TopLeft, &g.TopRight, &g.BottomLeft, &g.BottomRight}) c->A *= alpha;
    Engine::TextDraw::Text(r, scale, *layout->Rendered, {layout->Box.X, layout->Box.Y}, g, layout->Factor);
}
