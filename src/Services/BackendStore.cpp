#include "Services/BackendStore.h"

#include "Controller/AttendanceController.h"
#include "Controller/MailController.h"
#include "Controller/QuestController.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/Have.h"
#include "Data/Stores/Info.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Stores/SaveTime.h"
#include "Services/BackendLogin.h"
#include "Services/BackendMail.h"
#include "Services/GameServices.h"
#include "Services/InAppPurchases.h"
#include "Services/LoginScreenPort.h"
#include "Services/OfflineRewards.h"
#include "Utils/Define.h"

#include "platform/Backend/Backend.h"
#include "platform/Backend/MailLedger.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

#include <algorithm>
#include <chrono>

// The wait before the next save after this many failures in a row, doubling up to the normal
// period. If the first retry were 10 s and the period 60 s, failures 1 to 4 would give 10, 20, 40
// and 60, the last cut down from 80. No failures gives the normal period.
float BackendStore::RetryDelay(int failures) {
    if (failures <= 0) return PeriodicSaveSeconds;
    float delay = FirstRetrySeconds;
    for (int i = 1; i < failures && delay < PeriodicSaveSeconds; ++i) delay *= 2;
    return std::min(delay, PeriodicSaveSeconds);
}

void BackendStore::DoWithTime(std::function<void(const SaveTime&)> toDo,
                              std::function<void(const std::string&)> onError) {
    GameServices::Backend().GetServerTime([toDo](Platform::ServerTime t) { toDo(SaveTime::FromBackendClock(t)); },
                                          [onError](const Platform::BackendError& e) {
                                              Engine::Log::Error(e.Message);
                                              if (onError) onError(e.Message);
                                          });
}

// A periodic save looks the store up through BackendLogin, so after this it finds null and does
// nothing.
void BackendStore::OnDestroy() { BackendLogin::ForgetStore(this); }

void BackendStore::GetObjects() {
    // Repeated calls are harmless: a load in progress or already complete is left alone. Loading
    // is raised before the time request, so a second call made while waiting for the clock is
    // turned away too.
    if (_status.Loading || LoadCompleted()) return;
    _status.Loading = true;
    _status.LoadError.clear();
    DoWithTime([this](const SaveTime& now) { Load(now); },
               [this](const std::string& message) {
                   _status.Loading = false;
                   LoadFailed("the server time could not be fetched: " + message);
               });
}

void BackendStore::Retry() {
    if (LoadCompleted() || _status.Loading) return;
    _status.LoadError.clear();
    if (LoginScreenPort* login = LoginScreenPort::Current()) login->StartLoading();
    GetObjects();
}

void BackendStore::HalfDone() {
    // Each half calls this before its data is handled. When the last one reports, Loading is
    // already false by the time an error reaches the login screen, so Retry() and RestoreBackup()
    // are accepted from there. If one half fails while the other is still out, Loading stays true
    // until that one answers.
    --_pendingHalves;
    if (_pendingHalves == 0) _status.Loading = false;
}

void BackendStore::LoadFailed(const std::string& reason) {
    if (_status.LoadError.empty()) _status.LoadError = reason;
    Engine::Log::Error("BackendStore: the saved game could not be loaded: " + reason);
    OfferBackup();
    if (LoginScreenPort* login = LoginScreenPort::Current()) login->ShowError(_status.LoadError);
}

void BackendStore::OfferBackup() {
    _offeredBackup.reset();
    // A save that could not even be fetched is not known to be damaged: nothing to restore over.
    if (_loaded.Objects.empty() && _loaded.PlayerData.empty()) return;
    if (auto newest = LocalBackups(GameServices::BackupFolder()).Newest()) _offeredBackup = newest->Sequence;
}

// Keeps the snapshot as it was fetched, not the records built from it. A backup that cannot be
// written is only logged, so the load goes on.
void BackendStore::KeepBackup() {
    if (_loaded.Objects.empty()) return; // a new player: nothing saved yet
    try {
        LocalBackups(GameServices::BackupFolder()).Keep(_loaded);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("BackendStore: ") + e.what() + "; the save itself is untouched");
    }
}

// Puts the newest local backup in place of a save that did not load. True means only that the
// write was sent; its callbacks bring the outcome. False means nothing was sent: the data is
// loaded or loading, there is no backup, or the damaged save could not be set aside. That copy has
// to come first, because the write replaces what it preserves.
bool BackendStore::RestoreBackup() {
    if (LoadCompleted() || _status.Loading) return false;
    LocalBackups backups(GameServices::BackupFolder());
    std::optional<LocalBackups::Snapshot> newest = backups.Newest();
    if (!newest) return false;
    try {
        backups.KeepDamaged(_loaded);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("BackendStore: the damaged save could not be set aside (") + e.what() +
                           "); it is not overwritten");
        return false;
    }
    Platform::SnapshotWrite write;
    write.Objects = newest->Objects;
    write.PlayerData = newest->PlayerData;
    // Newer than anything stored, so the backend takes it and the next saves follow it.
    write.Sequence = std::max({_loaded.Sequence, newest->Sequence, _status.SaveSequence}) + 1;
    // With 41 loaded, 38 in the backup and 41 in the status, the restored save goes out as 42.
    _status.SaveSequence = write.Sequence;
    _status.Loading = true;
    Engine::Log::Info("BackendStore: restoring the backup of save " + std::to_string(newest->Sequence) + " as save " +
                      std::to_string(write.Sequence));
    GameServices::Backend().WriteSnapshot(
        write,
        [this] {
            // Loading must drop before Retry(), which returns at once while it is set. Both half
            // flags drop too, or Load() would skip a half and mix the restored save with older
            // records.
            _status.Loading = false;
            _status.InfoLoaded = false;
            _status.HaveLoaded = false;
            _offeredBackup.reset();
            PlayerData::ResetLoadState();
            Retry();
        },
        [this](const Platform::BackendError& e) {
            _status.Loading = false;
            LoadFailed("the backup could not be written back: " + e.Message);
        });
    return true;
}

// The same moment is passed to both halves, so they are read against one clock.
void BackendStore::Load(const SaveTime& now) {
    Platform::Backend& backend = GameServices::Backend();
    // The two halves go out together and are handled in whichever order they come back.
    if (!_status.InfoLoaded) {
        ++_pendingHalves;
        backend.GetEntityObjects(
            [this, now](const Platform::EntityObjectsResult& r) {
                _loaded.Objects = r.Objects;
                _loaded.Sequence = r.SaveSequence;
                HalfDone();
                OnInfo(r, now);
            },
            [this](const Platform::BackendError& e) {
                HalfDone();
                Engine::Log::Error(e.Message);
                LoadFailed("the saved \"Info\" could not be fetched: " + e.Message);
            });
    }
    if (!_status.HaveLoaded) {
        ++_pendingHalves;
        backend.GetPlayerData(
            [this, now](const Platform::PlayerDataMap& data) {
                _loaded.PlayerData = data;
                HalfDone();
                auto rate = data.find(OfflineRewards::Key);
                // The rate goes in before OnHave(), because that call can complete the load and
                // pay the time away at once. A save without the key passes nullopt.
                OfflineRewards::LoadRate(rate == data.end() ? std::nullopt : std::optional<std::string>(rate->second));
                OnHave(PlayerData::LoadHave(data, now));
            },
            [this](const Platform::BackendError& e) {
                HalfDone();
                Engine::Log::Error(e.Message);
                LoadFailed("the saved items and quests could not be fetched: " + e.Message);
            });
    }
    // Covers the case where no request is left open, so that Loading cannot stay on with nothing
    // to clear it.
    if (_pendingHalves == 0) _status.Loading = false;
}

void BackendStore::OnInfo(const Platform::EntityObjectsResult& result, const SaveTime& now) {
    // The sound service reads the settings when it starts; without it they are read here, before
    // the language table is chosen.
    if (!DbUserSetting::IsSet()) DbUserSetting::Set();
    std::optional<std::string> info, ledger;
    if (auto it = result.Objects.find(Stores::Info::Key); it != result.Objects.end()) info = it->second;
    // Before any record is set: a ledger that does not read must not let a claim be granted twice.
    if (auto it = result.Objects.find(Platform::MailLedger::Key); it != result.Objects.end()) ledger = it->second;
    if (!MailController::I().LoadLedger(ledger)) {
        LoadFailed("the saved \"" + std::string(Platform::MailLedger::Key) +
                   "\" does not read: " + MailController::I().LastError());
        return;
    }
    if (!PlayerData::LoadInfo(info, now)) {
        LoadFailed("the saved \"Info\" does not read: " + PlayerData::LastError());
        return;
    }
    _status.InfoLoaded = true;
    _status.SaveSequence = std::max(_status.SaveSequence, result.SaveSequence);
    _status.AcknowledgedSequence = result.SaveSequence;
    // A new day of play: a new player, or a save from an earlier day.
    _newDay = !info;
    _loadTime = now;
    _savedTime.reset();
    if (info) {
        _savedTime = SaveTime::FromJsonText(Stores::Info::FromJson(*info).time, Stores::Info::Key, ".time");
        _newDay = SaveTime::DayDiff(now, *_savedTime) > 0;
    }
    Subscribe();
    StartPeriodic(PeriodicSaveSeconds);
    CheckLoaded();
}

void BackendStore::OnHave(bool ok) {
    if (!ok) {
        LoadFailed("the saved items and quests do not read: " + PlayerData::LastError());
        return;
    }
    _status.HaveLoaded = true;
    CheckLoaded();
}

void BackendStore::CheckLoaded() {
    if (!LoadCompleted()) return;
    if (_newDay) QuestController::I().OnDayStarted();
    _newDay = false;
    // The check-in badge waits for the backend's day; each save refreshes it (BackendStore::WriteStep).
    if (_loadTime) AttendanceController::I().SetToday(_loadTime->DayNumber());
    InAppPurchases::GrantUnfinished();
    // This save loaded whole: it joins the rolling backups before anything is written over it.
    KeepBackup();
    // The time away is paid and saved at once; its popup waits for the save.
    if (_loadTime && OfflineRewards::PayOnLoad(_savedTime, *_loadTime)) {
        _afterNextWrite = &OfflineRewards::Saved;
        SetUserData(false);
    }
    BackendMail::Start(Owner());
    Engine::Log::Info("BackendStore: the player's data is loaded (save sequence " +
                      std::to_string(_status.SaveSequence) + ")");
}

void BackendStore::Subscribe() {
    // A restored backup loads new records: the save triggers move to them.
    if (_subscribedTo == &DbUserLevel::Get(0)) return;
    _subscribedTo = &DbUserLevel::Get(0);
    DbUserLevel::Get(0).Stage.ValueChanged.Subscribe([this](DbField<>&, const DbEventArgs&) { StageChanged(); });
    DbUserEquip::Get(0).AnyValueChanged.Subscribe([this](DbUserModel<>&, const DbEventArgs&) { EquipChanged(); });
    auto& currency = DbUserCurrency::Get(0);
    for (DbField<>* field :
         {static_cast<DbField<>*>(&currency.Dia), static_cast<DbField<>*>(&currency.AwakeningDungeonTicket),
          static_cast<DbField<>*>(&currency.SkillGrowthDungeonTicket)})
        field->ValueChanged.Subscribe([this](DbField<>&, const DbEventArgs&) { CurrencyChanged(); });
    // A claim is saved at once, whatever it paid: a claim lost to a crash could be claimed again.
    DbUserAttendance::Get(0).LastDay.ValueChanged.Subscribe([this](DbField<>&, const DbEventArgs&) { Save(); });
}

void BackendStore::SetUserData(bool exitGame) {
    if (!LoadCompleted()) {
        // Whatever is in the records now is not the player's: never let it reach the save.
        ++_status.WritesRefusedBeforeLoad;
        Engine::Log::Warning("BackendStore: not saved, the player's data has not been loaded");
        return;
    }
    // Set only after the refusal above, so a quit asked for before loading does not mark the store
    // as exiting.
    if (exitGame) _status.Exiting = true;
    // The snapshot is built when the time arrives, not when the save was asked for, so changes
    // made in between are included. If the clock fails, nothing is sent, _afterNextWrite stays
    // waiting for a later write, and the timer is set to the retry delay.
    DoWithTime([this, exitGame](const SaveTime& now) { WriteStep(now, exitGame); },
               [this](const std::string& message) {
                   ++_status.WritesFailed;
                   _status.LastWriteError = message;
                   ++_status.ConsecutiveFailures;
                   StartPeriodic(RetryDelay(_status.ConsecutiveFailures));
               });
}

void BackendStore::WriteStep(const SaveTime& now, bool exitGame) {
    // A game left open across the day boundary learns of the new day here, for the check-in badge.
    AttendanceController::I().SetToday(now.DayNumber());
    Platform::SnapshotWrite write;
    const std::string time = now.ToJsonText();
    write.Objects[Stores::Info::Key] = Stores::Info::Get(time).ToJson();
    // In the same object read as "Info": the mail granted travels with the currencies it added.
    write.Objects[Platform::MailLedger::Key] = MailController::I().LedgerText();
    write.PlayerData[Stores::Have::WeaponsKey] = Stores::Have::GetWeapon();
    write.PlayerData[Stores::Have::AccessoriesKey] = Stores::Have::GetAccessory();
    write.PlayerData[Stores::Have::SkillsKey] = Stores::Have::GetSkill();
    write.PlayerData[Stores::Have::QuestsKey] = Stores::Have::GetQuest();
    write.PlayerData["Time"] = time;
    write.PlayerData[OfflineRewards::Key] = OfflineRewards::SavedRate();
    write.Sequence = ++_status.SaveSequence;
    ++_status.WritesSent;
    const int64_t sequence = write.Sequence;
    std::function<void()> after = std::move(_afterNextWrite);
    _afterNextWrite = nullptr;
    GameServices::Backend().WriteSnapshot(
        write,
        [this, exitGame, sequence, after] {
            if (after) after();
            ++_status.WritesAcknowledged;
            _status.AcknowledgedSequence = std::max(_status.AcknowledgedSequence, sequence);
            _status.ConsecutiveFailures = 0;
            StartPeriodic(PeriodicSaveSeconds);
            if (exitGame) Engine::Application::RequestQuit();
        },
        [this, exitGame, after](const Platform::BackendError& e) {
            if (after && !_afterNextWrite) _afterNextWrite = after;
            Engine::Log::Error(e.Message);
            ++_status.WritesFailed;
            _status.LastWriteError = e.Message;
            ++_status.ConsecutiveFailures;
            // One failed write must not leave the rest of the session unsaved.
            StartPeriodic(RetryDelay(_status.ConsecutiveFailures));
            if (exitGame) {
                _status.Exiting = false;
                Engine::Log::Warning("BackendStore: the game was not saved, so it stays open");
            }
        });
}

void BackendStore::StartPeriodic(float seconds) {
    // The old timer is stopped first, so that one runs at a time. Without this, each answered
    // write would add another.
    Engine::Routines::KillTag(Define::KillSaveTag);
    _status.NextPeriodicSeconds = seconds;
    Engine::Routines::Run(PeriodicSave(seconds), Define::KillSaveTag, Owner());
}

// Waits once and saves once; it does not loop. The answer to the save calls StartPeriodic() again,
// with the normal period after a success or the retry delay after a failure.
Engine::Routine BackendStore::PeriodicSave(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (BackendStore* store = BackendLogin::Store()) store->SetUserData(false);
}
