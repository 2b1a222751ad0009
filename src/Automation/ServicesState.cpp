#include "Automation/ServicesState.h"

#include "Automation/GameStateReport.h"
#include "Data/Stores/SaveTime.h"
#include "Managers/Manager.h"
#include "Services/AdManager.h"
#include "Services/BackendLogin.h"
#include "Services/BackendStore.h"
#include "Services/GameServices.h"
#include "Services/LocalBackups.h"
#include "Services/ServicesChecker.h"

#include "platform/Ads/RewardedAd.h"
#include "platform/Backend/BackendClock.h"
#include "platform/Overlays/AutoPresenter.h"
#include "platform/Store/InAppStore.h"

#include "engine/Core/GameObject.h"

#include <nlohmann/json.hpp>

void ServicesState::Register() {
    GameStateReport::AddSection("backend", [] {
        nlohmann::json j = nlohmann::json::object();
        if (!GameServices::IsOpen()) return j.dump();
        j["clock"] = SaveTime::FromUtc(GameServices::Clock().Now()).ToIso();
        if (BackendLogin* login = BackendLogin::I()) {
            j["signedIn"] = login->SignedIn();
            j["playerId"] = login->PlayerId();
            j["newlyCreated"] = login->NewlyCreated();
            j["signInAttempts"] = login->Attempts();
        }
        if (BackendStore* store = BackendLogin::Store()) {
            const auto& s = store->GetStatus();
            auto offered = store->OfferedBackup();
            j["backup"] = {{"offered", offered ? nlohmann::json(*offered) : nlohmann::json(nullptr)},
                           {"kept", LocalBackups(GameServices::BackupFolder()).Sequences()}};
            j["load"] = {{"completed", store->LoadCompleted()},
                         {"loading", s.Loading},
                         {"info", s.InfoLoaded},
                         {"lists", s.HaveLoaded},
                         {"error", s.LoadError}};
            j["save"] = {{"sequence", s.SaveSequence},    {"acknowledged", s.AcknowledgedSequence},
                         {"sent", s.WritesSent},          {"acked", s.WritesAcknowledged},
                         {"failed", s.WritesFailed},      {"refusedBeforeLoad", s.WritesRefusedBeforeLoad},
                         {"lastError", s.LastWriteError}, {"nextPeriodicSeconds", s.NextPeriodicSeconds}};
        }
        if (auto* checker = Engine::FindObjectOfType<ServicesChecker>()) j["appServices"] = checker->Status();
        nlohmann::json ads = {{"loaded", GameServices::Ad().IsLoaded()},
                              {"loadRequests", GameServices::Ad().LoadRequests()}};
        if (Manager::Exists()) {
            AdManager& ad = Manager::Ad();
            ads["failedLoads"] = ad.FailedLoads();
            ads["lastRetryDelay"] = ad.LastRetryDelay();
            ads["rewards"] = ad.Rewards();
        }
        j["ads"] = ads;
        j["store"] = {{"unfinished", GameServices::Store().Unfinished().size()}};
        if (auto* answers = GameServices::AutoAnswers()) {
            auto asked = nlohmann::json::array();
            for (const auto& r : answers->Asked()) asked.push_back(Platform::OverlayKindName(r.Kind));
            j["overlays"] = asked;
        }
        return j.dump();
    });
}
