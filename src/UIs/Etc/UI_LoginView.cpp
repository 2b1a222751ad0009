#include "UIs/Etc/UI_LoginView.h"

#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/SettingType.h"
#include "UIs/Etc/UI_Login.h"
#include "Utils/Define.h"
#include "Utils/GameLanguages.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/PrefabProperties.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/System/SystemLocale.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextStyle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr float Width = 922.0f;
constexpr float Height = 2048.0f;
constexpr Engine::Color Light = Engine::Color::FromRgb(0xF2F2F2);
constexpr Engine::Color Gold = Engine::Color::FromRgb(0xFFC845);

// One line (or a wrapped block) of text centred on the screen, its top at y. Rendered at the
// output's own pixel size so it stays sharp in any window.
void CenteredText(Engine::Renderer& r, float scale, const std::string& text, const std::string& language, float size,
                  const char* style, Engine::Color colour, float y, float wrap = 0) {
    if (text.empty()) return;
    Engine::TextRequest request;
    request.Text = text;
    request.TextFont = Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(language));
    if (!request.TextFont) return;
    if (auto s = Engine::Resources::Load<Engine::TextStyle>(std::string("Fonts/") + style + "_" + language))
        request.Style = *s;
    const float pixels = std::max(8.0f, std::round(size * scale));
    request.Size = static_cast<int>(pixels);
    request.Colour = colour;
    request.WrapWidth = wrap > 0 ? static_cast<int>(wrap * pixels / size) : 0;
    request.Alignment = Engine::TextRequest::Align::Center;
    auto rendered = Engine::TextCache::Shared().Get(request);
    if (!rendered || !rendered->Image) return;
    const float factor = size / pixels;
    const float x = (Width - rendered->Width * factor) * 0.5f;
    Engine::ScreenDraw::Text(r, scale, *rendered, {x, y}, Engine::Color::White(), factor);
}

// A dark rounded band behind the state line, so it reads over the trees and the path.
void Backing(Engine::Renderer& r, float scale) {
    if (auto panel = Engine::Resources::LoadSprite("UI", "ToastPanel"))
        Engine::ScreenDraw::Sliced(r, scale, *panel, {36, 1640, 850, 136}, Engine::Color(1, 1, 1, 0.85f));
}

UI_LoginView::Texts ReadTexts(const nlohmann::json& j) {
    UI_LoginView::Texts t;
    auto get = [&j](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    t.Name = get("name");
    t.Tagline = get("tagline");
    t.TouchToStart = get("touchToStart");
    t.Loading = get("loading");
    t.SignIn = get("signIn");
    t.Retry = get("retry");
    return t;
}

} // namespace

void UI_LoginView::Register() {
    Engine::ComponentRegistry::Register("UI_LoginView", [](Engine::GameObject& obj, const Engine::PrefabProperties& p) {
        auto* view = obj.GetOrAddComponent<UI_LoginView>();
        view->BackgroundPath = p.String("background", view->BackgroundPath);
        view->LogoSprite = p.String("logo", view->LogoSprite);
        std::string texts = p.Json("texts");
        if (texts.empty()) return;
        auto doc = nlohmann::json::parse(texts, nullptr, false);
        if (!doc.is_object()) p.Fail("texts", "must be an object of languages");
        for (auto& [language, value] : doc.items()) {
            if (!EnumTryParse<Define::Language>(language)) p.Fail("texts", "'" + language + "' is not a language");
            if (!value.is_object()) p.Fail("texts", language + " must be an object");
            view->LanguageTexts[language] = ReadTexts(value);
        }
    });
}

std::string UI_LoginView::CurrentLanguage() {
    return LanguageFrom(DbUserSetting::IsSet() ? DbUserSetting::Find(0) : nullptr);
}

std::string UI_LoginView::LanguageFrom(const DbUserSetting* settings) {
    if (settings) return std::string(EnumName(settings->Language.Value()));
    std::string stored = Engine::Prefs::GetString(EnumName(SettingType::Language));
    if (EnumTryParse<Define::Language>(stored)) return stored;
    return std::string(EnumName(GameLanguages::OfCode(Engine::SystemLanguage())));
}

const UI_LoginView::Texts& UI_LoginView::TextsFor(const std::string& language) const {
    static const Texts none;
    if (auto it = LanguageTexts.find(language); it != LanguageTexts.end()) return it->second;
    if (auto it = LanguageTexts.find("English"); it != LanguageTexts.end()) return it->second;
    return none;
}

void UI_LoginView::Awake() { Engine::Graphics::EnsureInstalled(); }

void UI_LoginView::OnEnable() {
    if (_overlay == 0)
        _overlay = Engine::Graphics::AddOverlay(0, [this](Engine::Renderer& r, float scale) { Draw(r, scale); });
}

void UI_LoginView::OnDisable() {
    if (_overlay != 0) Engine::Graphics::RemoveOverlay(_overlay);
    _overlay = 0;
}

void UI_LoginView::Draw(Engine::Renderer& r, float scale) {
    const std::string language = CurrentLanguage();
    const Texts& texts = TextsFor(language);

    if (auto background = Engine::Resources::Load<Engine::Sprite>(BackgroundPath))
        Engine::ScreenDraw::Image(r, scale, *background, {0, 0, Width, Height}, Engine::Color::White());
    else
        Engine::ScreenDraw::Fill(r, scale, {0, 0, Width, Height}, Engine::Color::FromRgb(0x1E2230));

    // The logo and the name sit in the open sky above the castle.
    if (auto logo = Engine::Resources::LoadSprite("UI", LogoSprite)) {
        const float w = static_cast<float>(logo->W), h = static_cast<float>(logo->H);
        Engine::ScreenDraw::Image(r, scale, *logo, {(Width - w) * 0.5f, 140, w, h}, Engine::Color::White());
    }
    CenteredText(r, scale, texts.Name, language, 76, "Outline", Gold, 630);
    CenteredText(r, scale, texts.Tagline, language, 38, "Shadow", Light, 745, 780);

    const UI_Login* login = GetComponent<UI_Login>();
    const UI_Login::State state = login ? login->CurrentState() : UI_Login::State::Waiting;
    switch (state) {
    case UI_Login::State::Waiting: break;
    case UI_Login::State::Failed:
        if (auto button = Engine::Resources::LoadSprite("UI", "ButtonPrimary"))
            Engine::ScreenDraw::Sliced(r, scale, *button, {231, 1640, 460, 132}, Engine::Color::White());
        CenteredText(r, scale, texts.SignIn, language, 48, "Outline", Light, 1672);
        break;
    case UI_Login::State::Error:
        CenteredText(r, scale, login->ErrorReason(), language, 34, "Shadow", Light, 1480, 800);
        if (auto button = Engine::Resources::LoadSprite("UI", "ButtonPrimary"))
            Engine::ScreenDraw::Sliced(r, scale, *button, {231, 1640, 460, 132}, Engine::Color::White());
        CenteredText(r, scale, texts.Retry.empty() ? "Retry" : texts.Retry, language, 48, "Outline", Light, 1672);
        break;
    case UI_Login::State::Loading:
        Backing(r, scale);
        CenteredText(r, scale, texts.Loading, language, 44, "Outline", Light, 1680);
        break;
    case UI_Login::State::Ready: {
        // A slow breath so the call to touch reads as alive without flashing.
        const float pulse = 0.8f + 0.2f * std::sin(Engine::Time::Now() * 3.0f);
        Backing(r, scale);
        CenteredText(r, scale, texts.TouchToStart, language, 48, "Outline", Light.WithAlpha(pulse), 1676);
        break;
    }
    }
}
