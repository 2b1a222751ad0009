#include "Services/BackendMail.h"

#include "Controller/MailController.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "Services/GameServices.h"

#include "platform/Backend/Backend.h"

#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

#include <chrono>

void BackendMail::Start(Engine::GameObject* owner) {
    Engine::Routines::KillTag(RefreshTag);
    Fetch();
    Engine::Routines::Run(Refresh(), RefreshTag, owner);
}

Engine::Routine BackendMail::Refresh() {
    while (true) {
        co_await Engine::WaitSeconds(RefreshSeconds);
        Fetch();
    }
}

bool BackendMail::Ready() {
    BackendStore* store = BackendLogin::Store();
    return GameServices::IsOpen() && store && store->LoadCompleted();
}

void BackendMail::SaveNow() {
    if (BackendStore* store = BackendLogin::Store()) store->Save();
}

void BackendMail::Fetch() {
    if (!Ready()) return;
    auto failed = [](const Platform::BackendError& e) {
        Engine::Log::Warning("mail: the mailbox could not be listed: " + e.Message);
    };
    // The backend's time first: the lines count the time left from it.
    GameServices::Backend().GetServerTime(
        [failed](Platform::ServerTime now) {
            const int64_t nowMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
            GameServices::Backend().ListMail(
                [nowMs](const Platform::MailList& listed) {
                    if (MailController::I().OnListed(listed, nowMs)) SaveNow();
                },
                failed);
        },
        failed);
}

void BackendMail::Claim(const std::vector<int64_t>& ids, std::function<void(const ClaimResult&)> done) {
    if (!Ready()) {
        if (done) done(ClaimResult{false, {}, "the player's save has not loaded"});
        return;
    }
    GameServices::Backend().ClaimMail(
        ids,
        [done](const Platform::MailList& claimed) {
            ClaimResult result;
            result.Ok = true;
            result.Granted = MailController::I().OnClaimed(claimed);
            if (!result.Granted.empty()) SaveNow();
            if (done) done(result);
        },
        [done](const Platform::BackendError& e) {
            Engine::Log::Warning("mail: the claim was refused: " + e.Message);
            Fetch();
            ClaimResult result;
            result.Error = e.Message;
            if (done) done(result);
        });
}

void BackendMail::MarkRead(const std::vector<int64_t>& ids) {
    MailController::I().OnRead(ids);
    if (!Ready()) return;
    GameServices::Backend().MarkMailRead(
        ids, [] {}, [](const Platform::BackendError& e) { Engine::Log::Warning("mail: a read mark was refused: " + e.Message); });
}
