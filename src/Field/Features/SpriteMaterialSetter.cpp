#include "Field/Features/SpriteMaterialSetter.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/PrefabProperties.h"

#include <algorithm>

void SpriteMaterialSetter::Register() {
    Engine::ComponentRegistry::Register(
        "SpriteMaterialSetter", [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
            auto* setter = obj.GetOrAddComponent<SpriteMaterialSetter>();
            std::string name = p.String("material", "Screen");
            auto type = EnumTryParse<MaterialType>(name);
            if (!type) p.Fail("material", "'" + name + "' is not a material type (known: Screen)");
            setter->Material = *type;
        });
}

std::shared_ptr<const Engine::Material> SpriteMaterialSetter::GetMaterial() const {
    switch (Material) {
    case MaterialType::Screen: return Manager::Resource().Load<Engine::Material>("Materials/Sprites-Screen");
    }
    throw SpriteMaterialError("존재하지 않는 메터리얼을 세팅하려 하고있습니다.");
}

void SpriteMaterialSetter::Awake() { Collect(); }

void SpriteMaterialSetter::Start() { Collect(); }

void SpriteMaterialSetter::Collect() {
    std::vector<Engine::SpriteRenderer*> found = Owner()->GetComponentsInChildren<Engine::SpriteRenderer>(false);
    std::vector<Engine::SpriteRenderer*> fresh;
    for (Engine::SpriteRenderer* sprite : found) {
        bool known =
            std::any_of(_sprites.begin(), _sprites.end(), [sprite](const auto& r) { return r.Get() == sprite; });
        if (!known) fresh.push_back(sprite);
    }
    if (fresh.empty()) return;
    std::shared_ptr<const Engine::Material> material = GetMaterial();
    for (Engine::SpriteRenderer* sprite : fresh) {
        if (material) sprite->SetMaterial(material);
        sprite->SetColor(Engine::Color::Black());
        _sprites.emplace_back(sprite);
    }
}

void SpriteMaterialSetter::ChangeColor(Engine::Color color) {
    for (auto& ref : _sprites)
        if (Engine::SpriteRenderer* sprite = ref.Get()) sprite->SetColor(color);
}
