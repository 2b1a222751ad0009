#include "Services/GameServices.h"

#include <filesystem>

#include "Services/OverlayScreen.h"
#include "Utils/SessionState.h"

#include "platform/Ads/RewardedAd.h"
#include "platform/Analytics/JsonLinesAnalytics.h"
#include "platform/AppServices/AppServicesCheck.h"
#include "platform/Backend/BackendClock.h"
#include "platform/Backend/HttpBackend.h"
#include "platform/Backend/LocalBackend.h"
#include "platform/Config/PlatformConfig.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/GameServicesClient.h"
#include "platform/Overlays/AutoPresenter.h"
#include "platform/Store/InAppStore.h"

#include "engine/Core/Log.h"
#include "engine/System/Prefs.h"

#include <memory>
#include <stdexcept>

namespace {

// Everything Open makes, torn down in the reverse order.
struct Services {
    Platform::PlatformConfig config;
    std::string dataDir;
    std::unique_ptr<Platform::MainLoop> loop;
    std::shared_ptr<Platform::BackendClock> clock;
    std::unique_ptr<Platform::AutoPresenter> autoPresenter;
    std::unique_ptr<OverlayScreen> view;
    std::unique_ptr<Platform::Backend> backend;
    // Points into `backend` and owns nothing; it stays null when a server URL is in use.
    Platform::LocalBackend* local = nullptr; // the backend, when it is the embedded one
    std::unique_ptr<Platform::GameServicesClient> signIn;
    std::unique_ptr<Platform::RewardedAd> ad;
    std::unique_ptr<Platform::InAppStore> store;
    std::unique_ptr<Platform::AppServicesCheck> appServices;
};
// The session's services; gone with it (the world that logs to them is cleared first).
struct Slot {
    Platform::Analytics* analytics = nullptr;
    std::unique_ptr<Platform::Analytics> owned;
    std::unique_ptr<Services> services;

    ~Slot() {
        // The backend first: it finishes what was sent while everything its results point at lives.
        if (services) services->backend.reset();
    }
};

Slot& Current() { return SessionState::Current().Get<Slot>(); }

Services& Need(const char* what) {
    auto& services = Current().services;
    if (!services) throw std::logic_error(std::string("the ") + what + " is not open yet");
    return *services;
}

// Any text other than exactly "accept" counts as declined, an empty or misspelt setting included.
Platform::OverlayAnswer AnswerOf(const std::string& text) {
    return text == "accept" ? Platform::OverlayAnswer::Accepted : Platform::OverlayAnswer::Declined;
}

} // namespace

// Needs Open to have run, since the folder hangs on the data folder given there, whichever backend
// is in use.
std::string GameServices::BackupFolder() {
    return (std::filesystem::path(Need("backend").dataDir) / "backups").string();
}

void GameServices::SetAnalytics(Platform::Analytics* analytics) { Current().analytics = analytics; }

Platform::Analytics* GameServices::Analytics() { return Current().analytics; }

void GameServices::OpenAnalytics(const std::string& dataDir) {
    Slot& slot = Current();
    std::unique_ptr<Platform::Analytics> previous = std::move(slot.owned);
    slot.owned = std::make_unique<Platform::JsonLinesAnalytics>(dataDir);
    slot.analytics = slot.owned.get();
    // `previous` goes only now that nothing points at it
}

void GameServices::LogEvent(const std::string& name) {
    if (Platform::Analytics* analytics = Current().analytics) analytics->LogEvent(name);
}

void GameServices::Open(const Setup& setup) {
    Close();
    auto s = std::make_unique<Services>();
    s->config = Platform::PlatformConfig::Load(setup.ConfigPath);
    s->dataDir = setup.DataDir;
    const auto& c = s->config;
    // Test switches kept in the preferences (--pref AdFill=0, --pref AutoSignIn=0) win over the file.
    if (Engine::Prefs::HasKey(AdFillPref)) s->config.Ads.Fill = Engine::Prefs::GetInt(AdFillPref) == 1;
    if (Engine::Prefs::HasKey(AutoSignInPref))
        s->config.GameServices.FailAutomaticSignIn = Engine::Prefs::GetInt(AutoSignInPref) != 1;
    s->clock = std::make_shared<Platform::BackendClock>();
    if (setup.Now) {
        auto moment = Platform::BackendClock::ParseIso(*setup.Now);
        if (!moment) throw std::runtime_error("option --now: '" + *setup.Now + "' is not an ISO 8601 date-time");
        s->clock->SetNow(*moment);
    }
    Platform::MainLoop::Options loopOptions;
    loopOptions.Deterministic = setup.Headless;
    loopOptions.DelayFrames = setup.Headless ? static_cast<uint32_t>(c.Backend.HeadlessDelayFrames) : 1;
    s->loop = std::make_unique<Platform::MainLoop>(loopOptions);
    // A handler that fails ends only its own result; the game and the results behind it go on.
    s->loop->OnDeliveryError(
        [](const std::string& what) { Engine::Log::Error("a service result could not be handled: " + what); });

    Platform::OverlayPresenter* presenter = nullptr;
    if (setup.Headless) {
        s->autoPresenter = std::make_unique<Platform::AutoPresenter>(*s->loop);
        s->autoPresenter->SetAnswer(Platform::OverlayKind::SignIn, AnswerOf(c.Headless.SignIn));
        s->autoPresenter->SetAnswer(Platform::OverlayKind::RewardedAd, AnswerOf(c.Headless.RewardedAd));
        s->autoPresenter->SetAnswer(Platform::OverlayKind::Purchase, AnswerOf(c.Headless.Purchase));
        presenter = s->autoPresenter.get();
    } else {
        if (setup.MakeOverlayScreen) s->view = setup.MakeOverlayScreen();
        if (!s->view) throw std::logic_error("a window needs the screen that draws the services' overlays");
        presenter = s->view.get();
    }

    const std::string url = setup.BackendUrl.empty() ? c.Backend.Url : setup.BackendUrl;
    if (url.empty()) {
        Platform::LocalBackend::Options backend;
        backend.DataDir = setup.DataDir;
        backend.DatabaseFile = c.Backend.DatabaseFile;
        backend.SigningKeyFile = c.Backend.SigningKeyFile;
        backend.ServedTitleId = c.Backend.TitleId;
        auto local = std::make_unique<Platform::LocalBackend>(*s->loop, s->clock, backend);
        s->local = local.get();
        s->backend = std::move(local);
    }
    Platform::HttpBackend* http = nullptr;
    if (!url.empty()) {
        Platform::HttpBackend::Options server;
        server.Url = url;
        server.Timeout = std::chrono::milliseconds(c.Backend.TimeoutMs);
        server.MaxAttempts = c.Backend.MaxAttempts;
        server.CaFile = c.Backend.CaFile;
        auto made = std::make_unique<Platform::HttpBackend>(*s->loop, server);
        http = made.get();
        s->backend = std::move(made);
        Engine::Log::Info("saving on the backend server " + url);
    }

    Platform::GameServicesClient::Options signIn;
    signIn.DataDir = setup.DataDir;
    signIn.SigningKeyFile = c.Backend.SigningKeyFile;
    signIn.CodeLifetime = std::chrono::seconds(c.Backend.CodeLifetimeSeconds);
    signIn.CreateAccountAutomatically = c.GameServices.CreateAccountAutomatically;
    signIn.FailAutomaticSignIn = c.GameServices.FailAutomaticSignIn;
    // A server keeps its signing key to itself: it issues this device an account instead.
    if (http)
        signIn.RegisterDevice = [http](auto made, auto failed) {
            http->RegisterDevice(made, [failed](const Platform::BackendError& e) { failed(e.Message); });
        };
    s->signIn = std::make_unique<Platform::GameServicesClient>(*s->loop, s->clock, *presenter, signIn);

    s->ad = std::make_unique<Platform::RewardedAd>(
        *s->loop, *presenter, Platform::RewardedAd::Options{c.Ads.RewardedUnitId, c.Ads.Fill, c.Ads.CountdownSeconds});
    s->store = std::make_unique<Platform::InAppStore>(*s->loop, *presenter, c.Store, setup.DataDir);
    s->appServices = std::make_unique<Platform::AppServicesCheck>(*s->loop, c.AppServices.Status);
    Current().services = std::move(s);
}

void GameServices::Pump() {
    auto& services = Current().services;
    if (!services) return;
    if (services->view) services->view->Tick();
    services->loop->Pump();
}

void GameServices::Close() {
    auto& services = Current().services;
    if (!services) return;
    // The run's session ends with it (a server revokes it), after what was sent before.
    services->backend->SignOut({}, {});
    // The backend first: it finishes what was sent while everything its results point at lives.
    services->backend.reset();
    services.reset();
}

bool GameServices::IsOpen() { return Current().services != nullptr; }

void GameServices::PublishTitleData(const std::string& key, const std::string& value) {
    // A backend server's title data is its owner's, published there (idle-rpg-server --title-data).
    Platform::LocalBackend* local = Need("backend").local;
    if (!local) return;
    // The key is captured by value, so the error handler does not depend on the caller's string
    // living on.
    local->PublishTitleData(key, value, {}, [key](const Platform::BackendError& e) {
        Engine::Log::Error("the title data \"" + key + "\" was not published: " + e.Message);
    });
}

Platform::MainLoop& GameServices::Loop() { return *Need("main loop").loop; }
Platform::BackendClock& GameServices::Clock() { return *Need("backend clock").clock; }
Platform::Backend& GameServices::Backend() { return *Need("backend").backend; }
Platform::GameServicesClient& GameServices::SignIn() { return *Need("game-services client").signIn; }
Platform::RewardedAd& GameServices::Ad() { return *Need("ads service").ad; }
Platform::InAppStore& GameServices::Store() { return *Need("in-app store").store; }
Platform::AppServicesCheck& GameServices::AppServices() { return *Need("app services").appServices; }
const Platform::PlatformConfig& GameServices::Config() { return Need("platform settings").config; }
Platform::AutoPresenter* GameServices::AutoAnswers() {
    auto& services = Current().services;
    return services ? services->autoPresenter.get() : nullptr;
}

bool GameServices::BackOnOverlay() {
    auto& services = Current().services;
    if (!services || !services->view || !services->view->Showing()) return false;
    services->view->Back();
    return true;
}
