#include "platform/Backend/BackendLogic.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/BackendStorage.h"
#include "platform/Backend/MailStore.h"
#include "platform/Crypto/OsRandom.h"
#include "platform/Crypto/Sha256.h"
#include "platform/GameServices/ServerAuthCode.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

namespace Platform {

namespace {

using Kind = BackendRefusal::Kind;

int64_t Ms(ServerTime t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(); }

void RequireJsonObject(const std::string& name, const std::string& text) {
    // The false argument turns exceptions off: bad text comes back as a discarded value and is
    // refused below, together with valid JSON that is not an object, such as [].
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw BackendRefusal(Kind::BadRequest, "the entity object \"" + name + "\" is not a JSON object");
}

// Runs over the whole map before the storage is called, so one bad object refuses the whole write.
void RequireJsonObjects(const std::map<std::string, std::string>& objects) {
    for (const auto& [name, json] : objects) RequireJsonObject(name, json);
}

void RequireTitle(const std::string& titleId, const std::string& served) {
    if (titleId.empty() || (!served.empty() && titleId != served))
        throw BackendRefusal(Kind::BadRequest, "unknown title '" + titleId + "'");
}

std::string SecretHash(const std::string& secret) { return Sha256::Hex(Sha256::Of(secret)); }

void RequirePlayer(const std::string& player) {
    if (player.empty()) throw BackendRefusal(Kind::NotSignedIn, "not signed in");
}

// One of each, in the order asked; none or too many is a bad request.
std::vector<int64_t> MailIds(std::vector<int64_t> ids) {
    if (ids.empty()) throw BackendRefusal(Kind::BadRequest, "no mail ids");
    if (ids.size() > MailLimits::MaxIdsPerRequest)
        throw BackendRefusal(Kind::BadRequest, std::to_string(ids.size()) + " mail ids, over the " +
                                                   std::to_string(MailLimits::MaxIdsPerRequest) + " allowed at once");
    std::vector<int64_t> unique;
    for (int64_t id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
    return unique;
}

} // namespace

LoginResult BackendLogic::Login(const std::string& titleId, const std::string& code, bool createAccount) {
    RequireTitle(titleId, _settings.ServedTitleId);
    auto verified = ServerAuthCode::Verify(_settings.SigningKey, code, _clock.Now());
    if (auto* reason = std::get_if<std::string>(&verified))
        throw BackendRefusal(Kind::NotSignedIn, "the server authorisation code is refused (" + *reason + ")");
    const auto& claims = std::get<ServerAuthCode::Claims>(verified);
    BackendStorage::NewPlayer fresh{ServerAuthCode::RandomHex(8), ServerAuthCode::RandomHex(8)};
    return _storage.SignIn(claims.AccountId, claims.Nonce, Ms(_clock.Now()), createAccount, fresh);
}

DeviceCredential BackendLogic::RegisterDevice() {
    // A secret of full strength needs no slow hash: nothing short of the secret matches its digest.
    DeviceCredential device{OsRandom::Hex(16), OsRandom::Hex(DeviceCredential::SecretBytes)};
    _storage.AddDevice(device.Id, SecretHash(device.Secret), Ms(_clock.Now()));
    return device;
}

BackendLogic::DeviceLogin BackendLogic::LoginDevice(const std::string& titleId, const DeviceCredential& device,
                                                    bool createAccount) {
    RequireTitle(titleId, _settings.ServedTitleId);
    const std::string refused = "the device id or secret is refused";
    if (!device.WellFormed()) throw BackendRefusal(Kind::NotSignedIn, refused);
    std::string hash = SecretHash(device.Secret);
    auto stored = _storage.FindDevice(device.Id);
    // An unknown device is compared too, so the time taken does not tell it from a wrong secret.
    bool matches = ConstantTimeEqual(hash, stored ? stored->SecretHash : std::string(hash.size(), '-'));
    if (!stored || !matches) throw BackendRefusal(Kind::NotSignedIn, refused);
    BackendStorage::NewPlayer fresh{ServerAuthCode::RandomHex(8), ServerAuthCode::RandomHex(8)};
    return {_storage.SignInDevice(device.Id, Ms(_clock.Now()), createAccount, fresh), stored->SessionEpoch};
}

bool BackendLogic::SessionCurrent(const std::string& deviceId, int64_t epoch) {
    auto stored = _storage.FindDevice(deviceId);
    return stored && stored->SessionEpoch == epoch;
}

int64_t BackendLogic::RevokeSessions(const std::string& deviceId, int64_t epoch) {
    if (!_storage.AdvanceSessionEpoch(deviceId, epoch))
        throw BackendRefusal(Kind::NotSignedIn, "the session was renewed or signed out already: sign in again");
    return epoch + 1;
}

EntityObjectsResult BackendLogic::GetEntityObjects(const std::string& player) {
    RequirePlayer(player);
    return _storage.GetEntityObjects(player);
}

void BackendLogic::SetEntityObjects(const std::string& player, const std::map<std::string, std::string>& objects) {
    RequirePlayer(player);
    RequireJsonObjects(objects);
    _storage.SetEntityObjects(player, objects);
}

PlayerDataMap BackendLogic::GetPlayerData(const std::string& player) {
    RequirePlayer(player);
    return _storage.GetPlayerData(player);
}

void BackendLogic::UpdatePlayerData(const std::string& player, const PlayerDataMap& data) {
    RequirePlayer(player);
    _storage.UpdatePlayerData(player, data);
}

void BackendLogic::WriteSnapshot(const std::string& player, const SnapshotWrite& write) {
    RequirePlayer(player);
    RequireJsonObjects(write.Objects);
    if (write.Sequence > SnapshotWrite::MaxSequence)
        throw BackendRefusal(Kind::BadRequest, "the save sequence " + std::to_string(write.Sequence) +
                                                   " is past the largest kept (" +
                                                   std::to_string(SnapshotWrite::MaxSequence) + ")");
    _storage.WriteSnapshot(player, write);
}

TitleDataResult BackendLogic::GetTitleData() { return _storage.GetTitleData(); }

void BackendLogic::PublishTitleData(const std::string& key, const std::string& value) {
    // Stays unset for other keys, which leaves the quest table alone. A "Quest" value of [] sets
    // it to an empty list, so the table is replaced with no rows.
    std::optional<std::vector<BackendStorage::QuestRow>> rows;
    if (key == "Quest") {
        auto quests = nlohmann::json::parse(value, nullptr, false);
        if (quests.is_discarded() || !quests.is_array())
            throw BackendRefusal(Kind::BadRequest, "title data \"Quest\" is not a JSON array");
        rows.emplace();
        for (const auto& row : quests) {
            // is_number_integer() refuses 1.0 and "1" alike, and one bad row throws before
            // anything is published.
            if (!row.is_object() || !row.contains("Id") || !row["Id"].is_number_integer())
                throw BackendRefusal(Kind::BadRequest, "title data \"Quest\": every row needs a whole-number \"Id\"");
            rows->push_back({row["Id"].get<int64_t>(), row.dump()});
        }
    }
    _storage.PublishTitleData(key, value, rows);
}

CloudFunctionResult BackendLogic::ExecuteCloudFunction(const std::string& player, const std::string& name,
                                                       const std::string& parameterJson) {
    // A steady clock, so setting the backend clock or the system time does not distort the
    // measured duration.
    auto started = std::chrono::steady_clock::now();
    RequirePlayer(player);
    auto params = nlohmann::json::parse(parameterJson, nullptr, false);
    if (params.is_discarded() || !params.is_object())
        throw BackendRefusal(Kind::BadRequest, "the parameters of " + name + " are not a JSON object");
    nlohmann::json result;
    if (name == "GetQuestReward") {
        if (!params.contains("questId") || !params["questId"].is_number_integer())
            throw BackendRefusal(Kind::BadRequest, "GetQuestReward needs a whole-number \"questId\"");
        int64_t id = params["questId"].get<int64_t>();
        auto row = _storage.FindQuest(id);
        if (!row) throw BackendRefusal(Kind::NotFound, "GetQuestReward: the title has no quest " + std::to_string(id));
        auto quest = nlohmann::json::parse(*row);
        // Fields that the quest row lacks come back as null, not as an error.
        result = {{"questId", id},
                  {"reward", quest.value("Reward", nlohmann::json())},
                  {"rewardCount", quest.value("RewardCount", nlohmann::json())}};
    } else if (name == "HelloWorld") {
        // Without inputValue the answer is "Hello " alone. Text is joined as it is and other JSON
        // in its dumped form, so 5 gives "Hello 5".
        auto input = params.value("inputValue", nlohmann::json(""));
        result = {{"messageValue", "Hello " + (input.is_string() ? input.get<std::string>() : input.dump())}};
    } else {
        throw BackendRefusal(Kind::NotFound, "there is no cloud function named '" + name + "'");
    }
    CloudFunctionResult out;
    out.FunctionName = name;
    out.ResultJson = result.dump();
    // The size is that of the dumped text: exactly 65536 bytes still pass, while a larger result
    // is dropped and only flagged.
    if (out.ResultJson.size() > MaxFunctionResultBytes) {
        out.ResultJson.clear();
        out.ResultTooLarge = true;
    }
    out.ExecutionTimeMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    return out;
}

int64_t BackendLogic::SendMail(const MailDraft& draft) {
    const int64_t now = Ms(_clock.Now());
    MailRules::Check(draft, now, _settings.KnownItem);
    if (!draft.ToPlayer.empty() && !_storage.PlayerExists(draft.ToPlayer))
        throw BackendRefusal(Kind::NotFound, "there is no player " + draft.ToPlayer);
    return _storage.Mail().Send(draft, now);
}

MailList BackendLogic::ListMail(const std::string& player) {
    RequirePlayer(player);
    return _storage.Mail().List(player, Ms(_clock.Now()));
}

MailList BackendLogic::ClaimMail(const std::string& player, const std::vector<int64_t>& ids) {
    RequirePlayer(player);
    return _storage.Mail().Claim(player, MailIds(ids), Ms(_clock.Now()));
}

void BackendLogic::MarkMailRead(const std::string& player, const std::vector<int64_t>& ids) {
    RequirePlayer(player);
    _storage.Mail().MarkRead(player, MailIds(ids), Ms(_clock.Now()));
}

} // namespace Platform
