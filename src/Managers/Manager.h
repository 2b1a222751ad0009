#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <memory>

namespace Engine {
class Font;
struct TextStyle;
} // namespace Engine

class AdManager;
class FieldManager;
class Player;
class SkillManager;
class InputManager;
class PoolManager;
class ResourceManager;
class UIManager;
class SceneManagerEx;
class SoundManager;
class UpdateManager;

// The root service object on "@Managers": owns the per-game services and survives scene loads.
// Every static accessor goes through Instance(), so the first use anywhere builds the root.
class Manager : public Engine::Component {
public:
    Manager();
    ~Manager() override;

    static Manager& Instance();
    static InputManager& Input();
    static ResourceManager& Resource();
    static UIManager& UI();
    static SceneManagerEx& Scene();
    // The sound service on "@Sound" (made there if the scene had none).
    static SoundManager& Sound();
    static AdManager& Ad();
    static PoolManager& Pool();
    static UpdateManager& Updates();
    static FieldManager& Field();
    static SkillManager& Skill();
    // The hero on the field (set by the hero when it is made), or null. Does not build the root.
    static ::Player* Player();
    static void SetPlayer(::Player* player);
    // The font and the five text styles of the language chosen when the root started (a later
    // change of the language setting shows at the next start). Null when the store lacks one.
    static std::shared_ptr<const Engine::Font> Font();
    static std::shared_ptr<const Engine::TextStyle> ThinFont();
    static std::shared_ptr<const Engine::TextStyle> OutlineFont();
    static std::shared_ptr<const Engine::TextStyle> ShadowFont();
    static std::shared_ptr<const Engine::TextStyle> NormalFont();
    // The word under a HUD icon: a thin outline, and a floor of its own below the other styles',
    // as a phone's tab bar captions its icons.
    static std::shared_ptr<const Engine::TextStyle> CaptionFont();

    // Builds the root once; later calls do nothing.
    static void Init();
    // Empties the input callback, the scene, the UI stack and the pools before a scene change.
    static void Clear();
    // True once Init has run (and the root still exists).
    static bool Exists();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The session's root and hero (SessionState): a new session starts without either.
    static Manager*& CurrentRoot();

    void LoadTextStyles();

    // Plain services, made with the component, in this order.
    std::unique_ptr<InputManager> _input;
    std::unique_ptr<ResourceManager> _resource;
    std::unique_ptr<UIManager> _ui;
    std::unique_ptr<SceneManagerEx> _scene;
    std::unique_ptr<PoolManager> _pool;
    std::unique_ptr<FieldManager> _field;
    std::unique_ptr<SkillManager> _skill;
    UpdateManager* _updates = nullptr;
    AdManager* _ad = nullptr;
    Engine::Ref<SoundManager> _sound;
    std::shared_ptr<const Engine::Font> _font;
    std::shared_ptr<const Engine::TextStyle> _thinFont, _outlineFont, _shadowFont, _normalFont, _captionFont;
};
