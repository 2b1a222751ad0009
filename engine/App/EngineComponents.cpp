#include "engine/App/EngineComponents.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/Resources.h"

namespace Engine {

namespace {

// "UI/Rare": sprite "Rare" of the atlas "UI" (the sprite's own name may hold further '/').
void BuildSpriteRenderer(GameObject& obj, const PrefabProperties& p) {
    auto* r = obj.GetOrAddComponent<SpriteRenderer>();
    if (p.Has("sprite"))
        r->SetSprite(EngineComponents::SpriteFromRef(p, p.String("sprite")));
    else if (p.Has("texture")) {
        std::string path = p.String("texture");
        r->SetSprite(Resources::Load<Sprite>(path));
    }
    r->SetColor(p.Colour("color", r->GetColor()));
    r->SetFlipX(p.Bool("flipX", r->FlipX()));
    r->SetFlipY(p.Bool("flipY", r->FlipY()));
    r->SetSortingOrder(p.Int("sortingOrder", r->SortingOrder()));
    if (p.Has("material")) {
        std::string name = p.String("material");
        BlendMode blend;
        if (Material::BlendFromName(name, blend)) {
            r->SetBlend(blend, name);
        } else {
            if (auto material = Resources::Load<Material>(name)) r->SetMaterial(material);
        }
    }
}

void BuildCamera(GameObject& obj, const PrefabProperties& p) {
    auto* c = obj.GetOrAddComponent<Camera>();
    c->SetOrthographicSize(p.Float("orthographicSize", c->OrthographicSize()));
    c->SetBackgroundColor(p.Colour("backgroundColor", c->BackgroundColor()));
    c->SetDepth(p.Int("depth", c->Depth()));
    c->SetMain(p.Bool("main", c->IsMain()));
}

void BuildAudioSource(GameObject& obj, const PrefabProperties& p) {
    auto* a = obj.AddComponent<AudioSource>();
    if (p.Has("clip")) {
        std::string path = p.String("clip");
        a->SetClip(Resources::Load<AudioClip>(path));
    }
    a->SetLoop(p.Bool("loop", false));
    float volume = p.Float("volume", 1.0f);
    if (volume < 0 || volume > 1) p.Fail("volume", "must be from 0 to 1");
    a->SetVolume(volume);
    a->SetPlayOnAwake(p.Bool("playOnAwake", false));
}

} // namespace

void EngineComponents::Register() {
    static const bool registered = [] {
        std::map<std::string, ComponentRegistry::Factory> engine;
        AddTo(engine);
        AddUITo(engine);
        for (auto& [type, factory] : engine) ComponentRegistry::RegisterDefault(type, std::move(factory));
        return true;
    }();
    (void)registered;
}

void EngineComponents::AddTo(std::map<std::string, ComponentRegistry::Factory>& factories) {
    factories["SpriteRenderer"] = BuildSpriteRenderer;
    factories["Camera"] = BuildCamera;
    factories["AudioSource"] = BuildAudioSource;
    AddMotionTo(factories);
}

std::shared_ptr<const Sprite> EngineComponents::SpriteFromRef(const PrefabProperties& p, const std::string& ref) {
    size_t slash = ref.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == ref.size())
        p.Fail("sprite", "\"" + ref + "\" must be written Atlas/SpriteName");
    // A missing picture leaves the component without one (logged once), like any missing resource.
    auto sprite = Atlas::LoadSprite(ref.substr(0, slash), ref.substr(slash + 1));
    if (!sprite) Resources::ReportMissing("sprite " + ref + " (" + p.File() + ")");
    return sprite;
}

} // namespace Engine
