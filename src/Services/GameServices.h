#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class Analytics;
class AppServicesCheck;
class AutoPresenter;
class Backend;
class BackendClock;
class GameServicesClient;
class InAppStore;
class MainLoop;
class OverlayPresenter;
class RewardedAd;
struct PlatformConfig;
} // namespace Platform

class OverlayScreen;

// The process-wide platform services the game's rules talk to. The start-up code sets them; until
// then (and in tests that set nothing) the analytics calls do nothing and the other accessors
// throw, naming the service.
class GameServices {
public:
    // Not owned: the caller keeps the object alive while it is set. nullptr unsets it.
    static void SetAnalytics(Platform::Analytics* analytics);
    static Platform::Analytics* Analytics();

    // Start-up: events from now on are appended to analytics.jsonl in dataDir (owned here).
    static void OpenAnalytics(const std::string& dataDir);

    // Logs one analytics event by name; dropped when no analytics is set.
    static void LogEvent(const std::string& name);

    // Preference keys of the test switches: 1 = on, 0 = off.
    static constexpr const char* AdFillPref = "AdFill";
    static constexpr const char* AutoSignInPref = "AutoSignIn";

    struct Setup {
        std::string DataDir;
        std::string ConfigPath; // the settings shipped with the build
        bool Headless = true;
        // --now: the backend clock starts at this moment (ISO 8601).
        std::optional<std::string> Now;
        // --backend: a backend server; empty for the settings' one, or the embedded backend.
        std::string BackendUrl;
        // In a window: makes the screen that draws the overlays (the services know no screen).
        std::function<std::unique_ptr<OverlayScreen>()> MakeOverlayScreen;
    };
    // Opens the backend, sign-in, ads, store and app-services stand-ins. Throws std::runtime_error
    // naming what is wrong (the settings file, --now).
    static void Open(const Setup& setup);
    // Delivers the services' results due this frame (the game calls it once a frame).
    static void Pump();
    // Finishes the backend's work and closes every service (at exit, in tests).
    static void Close();
    static bool IsOpen();
    // The title's owner side of the embedded backend: title-wide data such as the quest rows the
    // cloud functions answer from. Failures are logged.
    static void PublishTitleData(const std::string& key, const std::string& value);

    // Where the rolling backups of the save are kept: beside the embedded backend's data.
    static std::string BackupFolder();
    static Platform::MainLoop& Loop();
    static Platform::BackendClock& Clock();
    static Platform::Backend& Backend();
    static Platform::GameServicesClient& SignIn();
    static Platform::RewardedAd& Ad();
    static Platform::InAppStore& Store();
    static Platform::AppServicesCheck& AppServices();
    static const Platform::PlatformConfig& Config();
    // The stand-in player of headless runs (null in a window, where the game draws the overlays).
    static Platform::AutoPresenter* AutoAnswers();
    // The back key on a service overlay shown in a window: answers it; false when none shows.
    static bool BackOnOverlay();
};
