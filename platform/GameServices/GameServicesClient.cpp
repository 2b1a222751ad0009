#include "platform/GameServices/GameServicesClient.h"

#include "platform/Core/AtomicFile.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"
#include "platform/Overlays/OverlayPresenter.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace Platform {

GameServicesClient::GameServicesClient(MainLoop& loop, std::shared_ptr<BackendClock> clock, OverlayPresenter& presenter,
                                       Options options)
    : _loop(loop), _clock(std::move(clock)), _presenter(presenter), _options(std::move(options)) {}

std::string GameServicesClient::AccountPath() const {
    return (std::filesystem::path(_options.DataDir) / _options.AccountFile).string();
}

std::string GameServicesClient::DevicePath() const {
    return (std::filesystem::path(_options.DataDir) / _options.DeviceFile).string();
}

std::optional<DeviceCredential> GameServicesClient::ReadDevice() const {
    auto text = AtomicFile::Read(DevicePath());
    if (!text) return std::nullopt;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    DeviceCredential device;
    if (json.is_object() && json.contains("deviceId") && json["deviceId"].is_string() &&
        json.contains("deviceSecret") && json["deviceSecret"].is_string())
        device = {json["deviceId"].get<std::string>(), json["deviceSecret"].get<std::string>()};
    if (!device.WellFormed()) {
        std::fprintf(stderr, "[warning] the device account file %s does not read; sign-in fails\n",
                     DevicePath().c_str());
        return std::nullopt;
    }
    return device;
}

// A device account the server made is kept before it is used: a sign-in with one that is not
// kept would make a player this device can never reach again.
void GameServicesClient::DeviceCode(std::function<void(const std::string&)> done) {
    if (std::filesystem::exists(DevicePath())) {
        auto device = ReadDevice();
        std::string code = device ? device->ToCode() : "";
        _loop.Post([done, code] { done(code); });
        return;
    }
    _options.RegisterDevice(
        [this, done](const DeviceCredential& device) {
            std::error_code ec;
            std::filesystem::create_directories(_options.DataDir, ec);
            nlohmann::json kept{{"deviceId", device.Id}, {"deviceSecret", device.Secret}};
            std::string error;
            if (!AtomicFile::Write(DevicePath(), kept.dump() + "\n", &error)) {
                std::fprintf(stderr, "[warning] cannot keep the device account: %s\n", error.c_str());
                done("");
                return;
            }
            done(device.ToCode());
        },
        [done](const std::string& why) {
            std::fprintf(stderr, "[warning] the backend server made no device account: %s\n", why.c_str());
            done("");
        });
}

// The account id, or empty when there is none or the file does not read (it is then left alone).
std::string GameServicesClient::ReadAccount() const {
    auto text = AtomicFile::Read(AccountPath());
    if (!text) return {};
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("accountId") || !json["accountId"].is_string()) {
        std::fprintf(stderr, "[warning] the game-services account file %s does not read; sign-in fails\n",
                     AccountPath().c_str());
        return {};
    }
    std::string id = json["accountId"].get<std::string>();
    // One character outside 0-9 and a-f makes the whole id count as absent. An empty id passes the
    // loop, but callers treat it as a failure as well.
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
    return id;
}

// The id is returned only after it has been stored, so no sign-in uses an account that the next
// run could not find.
std::string GameServicesClient::CreateAccount() {
    std::string id = ServerAuthCode::RandomHex(16);
    std::error_code ec;
    // The error code is not looked at: without the folder the write below fails and reports it.
    std::filesystem::create_directories(_options.DataDir, ec);
    std::string error;
    if (!AtomicFile::Write(AccountPath(), nlohmann::json{{"accountId", id}}.dump() + "\n", &error)) {
        std::fprintf(stderr, "[warning] cannot keep the game-services account: %s\n", error.c_str());
        return {};
    }
    return id;
}

void GameServicesClient::Authenticate(std::function<void(bool)> done) {
    bool ok = false;
    if (_active && !_options.FailAutomaticSignIn) {
        bool exists = std::filesystem::exists(AccountPath());
        // Existence is tested apart from reading, so an account file that does not read makes the
        // sign-in fail instead of being replaced by a new account.
        std::string id = exists ? ReadAccount() : (_options.CreateAccountAutomatically ? CreateAccount() : "");
        if (!id.empty()) {
            _accountId = id;
            ok = true;
        }
    }
    // Posted even though the result is already known, so `done` never runs inside this call.
    _loop.Post([done, ok] { done(ok); });
}

void GameServicesClient::ManuallyAuthenticate(std::function<void(SignInStatus)> done) {
    if (!_active) {
        _loop.Post([done] { done(SignInStatus::InternalError); });
        return;
    }
    OverlayRequest request{OverlayKind::SignIn, "Game services", "Sign in on this device?", 0};
    // The callback uses this object, which must still exist when the overlay is answered.
    _presenter.Present(request, [this, done](OverlayAnswer answer) {
        if (answer != OverlayAnswer::Accepted) {
            done(SignInStatus::Canceled);
            return;
        }
        // Creates an account even when automatic creation is off, since the player has just agreed
        // to sign in.
        std::string id = std::filesystem::exists(AccountPath()) ? ReadAccount() : CreateAccount();
        if (id.empty()) {
            done(SignInStatus::InternalError);
            return;
        }
        _accountId = id;
        done(SignInStatus::Success);
    });
}

void GameServicesClient::RequestServerSideAccess(bool, std::function<void(const std::string&)> done) {
    if (_options.RegisterDevice && !_accountId.empty()) {
        DeviceCode(std::move(done));
        return;
    }
    std::string code;
    if (!_accountId.empty() && !_options.RegisterDevice) {
        try {
            std::string key =
                LoadOrCreateSigningKey((std::filesystem::path(_options.DataDir) / _options.SigningKeyFile).string());
            code = ServerAuthCode::Issue(key, _accountId, _clock->Now() + _options.CodeLifetime,
                                         ServerAuthCode::RandomHex(16));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[warning] no server code: %s\n", e.what());
        }
    }
    _loop.Post([done, code] { done(code); });
}

} // namespace Platform
