/*
 * Runs a real backend on a manually drained main loop and turns its callback calls into plain
 * return values. Request helpers go through Await or AwaitDone, which start the call, drain the
 * loop and hand back either the result or the error text. Login, Write, Await and AwaitDone return
 * that answer for a test to inspect, while SignIn, Objects and Data throw on an error because the
 * test can't go on without the value. Player requests need a SignIn first.
 */
#pragma once

#include "platform/Backend/LocalBackend.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>

// A real LocalBackend in a folder of its own, with calls that wait for their answer.
struct BackendHarness {
    static constexpr const char* Title = "TESTTITLE";

    std::filesystem::path dir;
    // Declared before backend, so on destruction the backend goes first, while the loop and clock
    // it was given still exist.
    Platform::MainLoop loop{Platform::MainLoop::Options{true, 1}};
    std::shared_ptr<Platform::BackendClock> clock = std::make_shared<Platform::BackendClock>();
    std::unique_ptr<Platform::LocalBackend> backend;

    // The process id keeps test processes running side by side apart. A second call with the same
    // name in one process wipes the first folder.
    static std::filesystem::path FreshDir(const std::string& name) {
        auto d = std::filesystem::temp_directory_path() / ("idle-rpg-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }

    explicit BackendHarness(std::filesystem::path folder, std::string vfs = {}) : dir(std::move(folder)) {
        Open(std::move(vfs));
    }

    // Reopens the same folder, as a restart would. The old backend is destroyed first; assigning
    // the new one directly would have both open at once. Loop and clock carry over, so advanced
    // time stays advanced.
    void Open(std::string vfs = {}) {
        backend.reset();
        Platform::LocalBackend::Options o;
        o.DataDir = dir.string();
        o.ServedTitleId = Title;
        o.Vfs = std::move(vfs);
        backend = std::make_unique<Platform::LocalBackend>(loop, clock, o);
    }

    // Signs with the key file in the data folder. Expiry counts from the harness clock, so Advance
    // can age a code without waiting, and the random part makes two codes for one account differ.
    std::string Code(const std::string& account, std::chrono::seconds lifetime = std::chrono::seconds(300)) {
        std::string key = Platform::LoadOrCreateSigningKey((dir / "signin.key").string());
        return Platform::ServerAuthCode::Issue(key, account, clock->Now() + lifetime,
                                               Platform::ServerAuthCode::RandomHex(16));
    }

    // The result, or the error's message.
    template <typename R>
    using Answer = std::variant<R, std::string>;

    // Both callbacks write to a local by reference, so they have to run inside Drain, before this
    // returns. R can't be std::string, since the variant would then hold two equal types and the
    // assignments wouldn't compile.
    template <typename R, typename Call>
    Answer<R> Await(Call call) {
        std::optional<Answer<R>> answer;
        call([&](const R& r) { answer = r; }, [&](const Platform::BackendError& e) { answer = e.Message; });
        loop.Drain();
        if (!answer) throw std::logic_error("no answer came");
        return *answer;
    }

    // For calls that succeed without a value: success is stored as true, and a failure is the
    // string, so false doesn't occur.
    Answer<bool> AwaitDone(std::function<void(Platform::DoneCallback, Platform::ErrorCallback)> call) {
        std::optional<Answer<bool>> answer;
        call([&] { answer = true; }, [&](const Platform::BackendError& e) { answer = e.Message; });
        loop.Drain();
        if (!answer) throw std::logic_error("no answer came");
        return *answer;
    }

    Answer<Platform::LoginResult> Login(const std::string& code) {
        return Await<Platform::LoginResult>(
            [&](auto done, auto error) { backend->LoginWithServerAuthCode(Title, code, true, done, error); });
    }

    // Issues a new code on each call, so signing in repeatedly doesn't trip over the one-time
    // rule.
    Platform::LoginResult SignIn(const std::string& account = "a11ce") {
        auto r = Login(Code(account));
        if (auto* e = std::get_if<std::string>(&r)) throw std::runtime_error("sign-in failed: " + *e);
        return std::get<Platform::LoginResult>(r);
    }

    // Puts one tag into both halves of the snapshot, so a read shows which write it came from:
    // Write(2, "second") stores Info as {"tag":"second","seq":2} and Weapons as ["second"]. The
    // tag goes in unescaped and must not hold quotes or backslashes.
    Answer<bool> Write(int64_t sequence, const std::string& tag) {
        Platform::SnapshotWrite w;
        w.Objects["Info"] = "{\"tag\":\"" + tag + "\",\"seq\":" + std::to_string(sequence) + "}";
        w.PlayerData["Weapons"] = "[\"" + tag + "\"]";
        w.PlayerData["Time"] = "\"" + tag + "\"";
        w.Sequence = sequence;
        return AwaitDone([&](auto done, auto error) { backend->WriteSnapshot(w, done, error); });
    }

    Platform::EntityObjectsResult Objects() {
        auto r = Await<Platform::EntityObjectsResult>([&](auto d, auto e) { backend->GetEntityObjects(d, e); });
        if (auto* e = std::get_if<std::string>(&r)) throw std::runtime_error("objects: " + *e);
        return std::get<Platform::EntityObjectsResult>(r);
    }

    Platform::PlayerDataMap Data() {
        auto r = Await<Platform::PlayerDataMap>([&](auto d, auto e) { backend->GetPlayerData(d, e); });
        if (auto* e = std::get_if<std::string>(&r)) throw std::runtime_error("player data: " + *e);
        return std::get<Platform::PlayerDataMap>(r);
    }
};
