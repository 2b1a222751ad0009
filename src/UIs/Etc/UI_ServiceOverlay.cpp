#include "UIs/Etc/UI_ServiceOverlay.h"

#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "UIs/Etc/UI_LoginView.h"
#include "UIs/Utils/Functions.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Log.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

// Text ids of the overlays.
constexpr int32_t SignInTitle = 25500;
constexpr int32_t SignInMessage = 25501;
constexpr int32_t NotNow = 25502;
constexpr int32_t PurchaseTitle = 25503;
constexpr int32_t Buy = 25504;
constexpr int32_t Cancel = 25505;
constexpr int32_t AdWatching = 25507;
constexpr int32_t AdWatched = 25508;
constexpr int32_t Seconds = 25509;

// Works before the table is loaded and for an id the table lacks: both give the fallback.
std::string Say(int32_t id, const char* fallback) {
    return DbLanguage::IsLoaded() && DbLanguage::Have(id) ? DbLanguage::Get(id).Value : fallback;
}

} // namespace

void UI_ServiceOverlay::Init() {
    UI_Scene::Init();
    GetComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Image, Images>();
    BindEvent(
        Get<Engine::GameObject>(Objects::YesButton), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Report(Press::Yes); }, Define::UIEffect::Bounce);
    BindEvent(
        Get<Engine::GameObject>(Objects::NoButton), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Report(Press::No); }, Define::UIEffect::Bounce);
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { Report(Press::Close); });
}

void UI_ServiceOverlay::OnEnable() {
    // In front from its first frame, before Start runs Init.
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(SortingOrder);
}

void UI_ServiceOverlay::Report(Press press) {
    // OnPress may be unset; the press is then dropped.
    if (OnPress) OnPress(press);
}

// The sign-in overlay comes before the player's records are read: the language then is the stored
// preference, as on the login screen, and the texts are not loaded yet.
void UI_ServiceOverlay::FollowLanguage() {
    const std::string language = DbUserSetting::LanguageInUse();
    if (language == _language) return;
    _language = language;
    if (!DbLanguage::IsLoaded())
        if (auto parsed = EnumTryParse<Define::Language>(language)) try {
                DbLanguage::SetFileNameByLanguage(*parsed);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("service overlay: the ") + language +
                                   " texts did not load: " + e.what());
            }
    UI_LoginView::DressTexts(Owner(), language);
}

void UI_ServiceOverlay::Show(const Platform::OverlayRequest& request, float secondsLeft) {
    EnsureInit();
    FollowLanguage();
    const bool ad = request.Kind == Platform::OverlayKind::RewardedAd;
    Get<Engine::GameObject>(Objects::ConfirmPanel)->SetActive(!ad);
    Get<Engine::GameObject>(Objects::AdPanel)->SetActive(ad);
    auto set = [this](Texts which, std::string value) {
        if (auto* t = Get<Engine::Text>(which)) t->SetText(std::move(value));
    };
    if (ad) {
        const int left = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
        std::string count = Say(Seconds, "{0}s");
        if (auto at = count.find("{0}"); at != std::string::npos) count.replace(at, 3, NumberFormat::Count(left));
        set(Texts::CountdownText, left > 0 ? count : "");
        set(Texts::AdHintText, left > 0 ? Say(AdWatching, "Watch to the end to earn the reward.")
                                        : Say(AdWatched, "Reward earned! Close the ad."));
        const float total = request.CountdownSeconds;
        if (auto* fill = Get<Engine::Image>(Images::CountdownFill))
            fill->SetFillAmount(total > 0 ? 1.0f - std::clamp(secondsLeft / total, 0.0f, 1.0f) : 1.0f);
        // The close button is there all along, faint while closing it costs the reward.
        if (auto* close = Get<Engine::Image>(Images::CloseImage)) {
            Engine::Color c = close->GetColor();
            c.A = left > 0 ? 0.45f : 1.0f;
            close->SetColor(c);
        }
        return;
    }
    if (request.Kind == Platform::OverlayKind::SignIn) {
        set(Texts::TitleText, Say(SignInTitle, "Sign In"));
        set(Texts::MessageText, Say(SignInMessage, "Sign in to the game services on this device?"));
        set(Texts::DetailText, "");
        set(Texts::YesText, Say(SignInTitle, "Sign In"));
        set(Texts::NoText, Say(NotNow, "Not Now"));
        return;
    }
    // A purchase: the store names the product and its price in the player's language.
    set(Texts::TitleText, Say(PurchaseTitle, "Confirm Purchase"));
    set(Texts::MessageText, request.Title);
    set(Texts::DetailText, request.Text);
    set(Texts::YesText, Say(Buy, "Buy"));
    set(Texts::NoText, Say(Cancel, "Cancel"));
}
