#pragma once

#include "engine/Core/Component.h"
#include "engine/Graphics/Graphics.h"

#include <map>
#include <memory>
#include <string>

class DbUserSetting;

namespace Engine {
class Renderer;
struct Sprite;
} // namespace Engine

// Draws the login screen: the background, the title logo, the game's name and tagline in the
// current language, and the line of the screen's state (sign-in button, loading text or
// touch-to-start) from the UI_Login on the same object. Its look comes from the template
// "Prefabs/UI/Scene/UI_Login"; the language table is not loaded yet at this point, so the
// template carries the screen's own texts for every language.
class UI_LoginView : public Engine::Component {
public:
    struct Texts {
        std::string Name;
        std::string Tagline;
        std::string TouchToStart;
        std::string Loading;
        std::string SignIn;
        std::string Retry;
    };

    std::string BackgroundPath = "Backgrounds/Login";
    std::string LogoSprite = "TitleLogo";
    // By language member name ("Korean", "Thai", ...).
    std::map<std::string, Texts> LanguageTexts;

    // The language the screen shows: the settings once read, else the stored preference, else
    // the device's.
    static std::string CurrentLanguage();
    // The same from a given settings record (null: not read yet).
    static std::string LanguageFrom(const DbUserSetting* settings);
    // The texts for a language, English when it has none.
    const Texts& TextsFor(const std::string& language) const;

    // Template type "UI_LoginView" with "background", "logo" and "texts"
    // ({"English": {"name", "tagline", "touchToStart", "loading", "signIn", "retry"}, ...}).
    static void Register();

    void Draw(Engine::Renderer& renderer, float scale);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Graphics::OverlayId _overlay = 0;
};
