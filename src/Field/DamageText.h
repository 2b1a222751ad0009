#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec3.h"
#include "engine/Graphics/Graphics.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
struct ColorGradient;
class Renderer;
} // namespace Engine

// A floating damage number: a pooled copy of "Prefabs/Fonts/DamageText" that rises from where
// the hit landed, fades out and goes back to its pool. Drawn over the world through the main
// camera, in the size and gradient of who struck (Define::DamageSize, Define::DamageColor).
class DamageText : public Engine::Component {
public:
    // Seconds a number is shown, and how far (world units) it rises meanwhile.
    static constexpr float Lifetime = 0.9f;
    static constexpr float Rise = 0.8f;
    // The last part of the lifetime during which it fades out.
    static constexpr float FadeSeconds = 0.35f;
    // World units of text height per unit of size.
    static constexpr float HeightPerSize = 0.1f;

    // Takes a number from the pool and shows it at a world position. Null when the template is
    // missing.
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
    // Extra scale: critical hits pop in larger and settle.
    float Pop() const;

    void Draw(Engine::Renderer& renderer, float scale) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _text;
    float _size = 3.0f;
    std::shared_ptr<const Engine::ColorGradient> _gradient;
    bool _critical = false;
    Engine::Vec3 _start;
    float _elapsed = 0;
    Engine::Graphics::OverlayId _overlay = 0;
};
