#pragma once

#include "platform/Store/InAppStore.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings shipped with the build (one JSON file), so that none of them lives in code.
struct PlatformConfig {
    struct BackendSettings {
        std::string TitleId;
        std::string DatabaseFile = "backend.db";
        std::string SigningKeyFile = "signin.key";
        int CodeLifetimeSeconds = 300;
        // Frames between a request and its result in headless runs.
        int HeadlessDelayFrames = 2;
        // The backend server to use (http://host:port); empty: the embedded backend.
        std::string Url;
        int TimeoutMs = 5000;
        int MaxAttempts = 4;
        std::string CaFile; // https: the certificate authorities to trust; empty for the system's
    } Backend;

    struct GameServicesSettings {
        bool CreateAccountAutomatically = true;
        bool FailAutomaticSignIn = false;
    } GameServices;

    struct AdSettings {
        std::string RewardedUnitId;
        bool Fill = true;
        float CountdownSeconds = 5;
        float FirstRetrySeconds = 2;
        float MaxRetrySeconds = 60;
    } Ads;

    struct AppServicesSettings {
        std::string Status = "Available";
    } AppServices;

    // What the stand-in player answers to each overlay in headless runs: "accept" or "decline".
    struct HeadlessAnswers {
        std::string SignIn = "accept";
        std::string RewardedAd = "accept";
        std::string Purchase = "accept";
    } Headless;

    std::vector<StoreProduct> Store;

    // Throws ConfigError naming the file and the setting that is wrong.
    static PlatformConfig Load(const std::string& path);
    static PlatformConfig Parse(const std::string& text, const std::string& where);
};

} // namespace Platform
