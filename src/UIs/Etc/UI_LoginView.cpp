#include "UIs/Etc/UI_LoginView.h"

#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Etc/UI_Login.h"
#include "Utils/Define.h"
#include "Utils/GameLanguages.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// The template's text elements and what each shows.
struct Slot {
    const char* Path;
    // A pointer to a member of Texts: ApplyLanguage reads the string out of whichever language's
    // Texts it holds, so one table serves all languages.
    std::string UI_LoginView::Texts::*Text;
};
constexpr Slot Slots[] = {
    {"Name", &UI_LoginView::Texts::Name},
    {"Tagline", &UI_LoginView::Texts::Tagline},
    {"PlatformLoginButton/Label", &UI_LoginView::Texts::SignIn},
    {"LoadingText/Label", &UI_LoginView::Texts::Loading},
    {"RetryButton/Label", &UI_LoginView::Texts::Retry},
    {"RestoreButton/Label", &UI_LoginView::Texts::Restore},
    {"TouchToStart/Backing/Label", &UI_LoginView::Texts::TouchToStart},
};

Engine::Text* TextAt(Engine::GameObject* root, const char* path) {
    Engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->Owner()->GetComponent<Engine::Text>() : nullptr;
}

UI_LoginView::Texts ReadTexts(const nlohmann::json& j) {
    UI_LoginView::Texts t;
    auto get = [&j](const char* key) {
        // A missing key or a value that isn't a string gives an empty text instead of an
        // exception.
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    t.Name = get("name");
    t.Tagline = get("tagline");
    t.TouchToStart = get("touchToStart");
    t.Loading = get("loading");
    t.SignIn = get("signIn");
    t.Retry = get("retry");
    t.Restore = get("restore");
    return t;
}

} // namespace

void UI_LoginView::Register() {
    Engine::ComponentRegistry::Register("UI_LoginView", [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
        auto* view = obj.GetOrAddComponent<UI_LoginView>();
        std::string texts = p.Json("texts");
        if (texts.empty()) return;
        // With exceptions turned off, bad JSON gives a discarded value, which is no object and so
        // is reported by the check below.
        auto doc = nlohmann::json::parse(texts, nullptr, false);
        if (!doc.is_object()) p.Fail("texts", "must be an object of languages");
        for (auto& [language, value] : doc.items()) {
            if (!EnumTryParse<Define::Language>(language)) p.Fail("texts", "'" + language + "' is not a language");
            if (!value.is_object()) p.Fail("texts", language + " must be an object");
            view->LanguageTexts[language] = ReadTexts(value);
        }
    });
}

const UI_LoginView::Texts& UI_LoginView::TextsFor(const std::string& language) const {
    // Static because the function returns a reference, which must outlive the call.
    static const Texts none;
    if (auto it = LanguageTexts.find(language); it != LanguageTexts.end()) return it->second;
    if (auto it = LanguageTexts.find("English"); it != LanguageTexts.end()) return it->second;
    return none;
}

void UI_LoginView::Start() {
    // The logo at its picture's own size.
    if (Engine::Transform* logo = GetTransform()->Find("Logo"))
        if (auto* image = logo->Owner()->GetComponent<Engine::Image>()) image->SetNativeSize();
    // Run once here so the texts are already in their language when Start ends.
    LateUpdate();
}

void UI_LoginView::DressTexts(Engine::GameObject* root, const std::string& language) {
    auto font = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
    for (auto* text : root->GetComponentsInChildren<Engine::Text>(true)) {
        text->SetFont(font);
        // For example, the kind "Outline" in Korean loads "Fonts/Outline_Korean"; a text with no
        // kind gets just the font.
        if (!text->StyleName.empty())
            text->SetStyle(Engine::Resources::Load<Engine::TextStyle>("Fonts/" + text->StyleName + "_" + language));
    }
}

void UI_LoginView::ApplyLanguage(const std::string& language) {
    _language = language;
    DressTexts(Owner(), language);
    const Texts& texts = TextsFor(language);
    for (const Slot& slot : Slots)
        if (Engine::Text* text = TextAt(Owner(), slot.Path)) {
            const std::string& value = texts.*slot.Text;
            // Retry is the one text with a built-in fallback, so the button isn't blank when the
            // language has no word for it.
            text->SetText(value.empty() && slot.Text == &Texts::Retry ? "Retry" : value);
        }
}

void UI_LoginView::LateUpdate() {
    const std::string language = DbUserSetting::LanguageInUse();
    if (language != _language) ApplyLanguage(language);
    const UI_Login* login = GetComponent<UI_Login>();
    const bool error = login && login->CurrentState() == UI_Login::State::Error;
    if (Engine::Transform* t = GetTransform()->Find("ErrorText")) {
        t->Owner()->SetActive(error);
        if (auto* text = t->Owner()->GetComponent<Engine::Text>()) text->SetText(error ? login->ErrorReason() : "");
    }
    // A slow breath so the call to touch reads as alive without flashing.
    if (Engine::Text* touch = TextAt(Owner(), "TouchToStart/Backing/Label"))
        touch->SetColor(touch->GetColor().WithAlpha(0.8f + 0.2f * std::sin(Engine::Time::Now() * 3.0f)));
}
