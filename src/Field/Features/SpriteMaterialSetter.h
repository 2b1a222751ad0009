#pragma once

#include "Data/Enums/EnumTraits.h"

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {
struct Material;
class SpriteRenderer;
} // namespace Engine

// Puts every sprite of its object and active descendants on a shared material, starting black,
// so that a colour change lights them up: monsters flash towards Define::AttackedColor when hit
// and fade towards Define::BlackClear when they die (with "Screen", black adds nothing).
class SpriteMaterialSetter : public Engine::Component {
public:
    enum class MaterialType : int32_t { Screen = 0 };

    MaterialType Material = MaterialType::Screen;

    // The material of Material; any other value throws SpriteMaterialError.
    std::shared_ptr<const Engine::Material> GetMaterial() const;
    // Every sprite it set up takes this colour.
    void ChangeColor(Engine::Color color);
    size_t SpriteCount() const { return _sprites.size(); }
    // The sprites it set up (gone ones read as null).
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Sprites() const { return _sprites; }

    // Template type "SpriteMaterialSetter" with "material" ("Screen").
    static void Register();

protected:
    void Awake() override;
    // Sprites attached after Awake (children of a template get theirs later) join here.
    void Start() override;

private:
    void Collect();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
};

class SpriteMaterialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

IDLE_RPG_ENUM_INFO(SpriteMaterialSetter::MaterialType, "SpriteMaterialSetter.MaterialType", {E::Screen, "Screen"});
