#pragma once

#include "engine/Core/Component.h"

#include <map>
#include <string>

// Dresses the login screen's UI tree (template "Prefabs/UI/Scene/UI_Login") in the current
// language: the game's name and tagline, and the texts of the state line (sign-in button,
// loading text, load error with its retry, touch-to-start) that UI_Login shows and hides. The
// language table is not loaded yet at this point, so the template carries the screen's own texts
// for every language. Each text gets the language's font and its style of the kind the template
// names ("Outline", "Shadow").
class UI_LoginView : public Engine::Component {
public:
    struct Texts {
        std::string Name;
        std::string Tagline;
        std::string TouchToStart;
        std::string Loading;
        std::string SignIn;
        std::string Retry;
        std::string Restore;
    };

    // By language member name ("Korean", "Thai", ...).
    std::map<std::string, Texts> LanguageTexts;

    // The texts for a language, English when it has none.
    const Texts& TextsFor(const std::string& language) const;

    // Template type "UI_LoginView" with "texts"
    // ({"English": {"name", "tagline", "touchToStart", "loading", "signIn", "retry", "restore"}, ...}).
    static void Register();
    // Gives every text under root the language's font and its style of the kind it names; for
    // screens shown before the player's settings are read.
    static void DressTexts(Engine::GameObject* root, const std::string& language);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ApplyLanguage(const std::string& language);

    std::string _language; // the one the texts are in now
};
