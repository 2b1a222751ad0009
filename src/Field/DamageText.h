#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec3.h"
#include "engine/Graphics/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
struct ColorGradient;
class Camera;
class Renderer;
struct RenderedText;
} // namespace Engine

// A floating damage number: a pooled copy of "Prefabs/Fonts/DamageText" that rises from where
// the hit landed, fades out and goes back to its pool. It belongs to the field: drawn right after
// the world, under the HUD and every screen, kept on the screen and off the HUD's elements
// (DamageTextArea), in the size and gradient of who struck (Define::DamageSize,
// Define::DamageColor). A hit next to numbers still up stands above them rather than on them
// (DamageTextStack).
class DamageText : public Engine::Component {
public:
    // Seconds a number is shown, and how far (world units) it rises meanwhile, evenly, so numbers
    // side by side stay apart.
    static constexpr float Lifetime = 0.6f;
    static constexpr float Rise = 0.6f;
    // The last part of the lifetime during which it fades out.
    static constexpr float FadeSeconds = 0.25f;
    // World units of text height per unit of size.
    static constexpr float HeightPerSize = 0.1f;
    // Critical hits stay this much larger, after popping in larger still.
    static constexpr float CriticalScale = 1.3f;
    // The overlay order: under every canvas (the joystick's -1, the HUD's 0, the popups' 10 up).
    static constexpr int DrawOrder = -1000;

    // Takes a number from the pool and shows it at a world position (above the numbers already
    // up there). Null when the template is missing.
    static DamageText* Spawn(Engine::Vec3 position, int64_t damage, bool isPlayerAttack, bool isCritical);

    // Shows this copy (what Spawn does after taking it from the pool).
    void Show(Engine::Vec3 position, int64_t damage, float size, std::shared_ptr<const Engine::ColorGradient> gradient,
              bool isCritical);

    const std::string& Text() const { return _text; }
    float Size() const { return _size; }
    const std::shared_ptr<const Engine::ColorGradient>& Gradient() const { return _gradient; }
    // 1 while fully shown, falling to 0 at the end of its lifetime.
    float Alpha() const;
    // Where it is now (it rises from where it was shown).
    Engine::Vec3 Position() const;
    // World width and height of its box at its largest, as the stacking of numbers sees it.
    Engine::Vec3 WorldSize() const { return _worldSize; }
    // Extra scale: critical hits pop in larger and settle at CriticalScale.
    float Pop() const;
    // Where it is drawn now, in reference pixels; none when it is not drawn (no camera, no font,
    // or no room off the HUD).
    std::optional<Engine::Rect> ScreenRect() const;

    void Draw(Engine::Renderer& renderer, float scale) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Layout {
        std::shared_ptr<const Engine::RenderedText> Rendered;
        Engine::Rect Box;
        float Factor; // reference pixels per rendered pixel
    };
    std::optional<Layout> LayOut(const Engine::Camera& camera, float scale) const;
    // The text drawn `height` reference pixels tall at the output's scale, and the reference
    // pixels per rendered pixel.
    std::optional<std::pair<std::shared_ptr<const Engine::RenderedText>, float>> Render(float height,
                                                                                        float scale) const;
    // World width and height of the number's drawn box at its largest (a little over).
    Engine::Vec3 MeasureWorldSize() const;

    std::string _text;
    float _size = 3.0f;
    std::shared_ptr<const Engine::ColorGradient> _gradient;
    bool _critical = false;
    Engine::Vec3 _start;
    Engine::Vec3 _worldSize;
    float _elapsed = 0;
    Engine::Graphics::OverlayId _overlay = 0;

    // Kept by DamageTextStack: the place among the live numbers, the order it came in, its grid slot.
    friend class DamageTextStack;
    std::size_t _stackIndex = ~std::size_t{0};
    std::uint64_t _stackOrder = 0;
    std::uint32_t _stackSlot = ~std::uint32_t{0};
};
