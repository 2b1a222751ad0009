#include "Controller/SettingController.h"

#include <algorithm>
#include <cmath>

#include "Controller/LevelController.h"
#include "Controller/Ports/FieldPort.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "engine/System/Prefs.h"

using Engine::Prefs;

namespace {

struct Bound {
    DbUserSetting& data = DbUserSetting::Get(0);
    std::string id;
    bool writersSubscribed = false;
    // Set while the game itself, not the player, changes a setting.
    bool byTheGame = false;
};

Bound& State() { return ClassState<Bound>(); }

std::string KeyOf(SettingType type) { return std::string(DbUserSetting::Key(type)); }

// NaN is tested first because clamp compares, and comparisons with NaN are false, so it would pass
// through. Otherwise 1.4 becomes 1 and -0.2 becomes 0.
float Volume(float amount) {
    if (std::isnan(amount)) return 0.0f;
    return std::clamp(amount, 0.0f, 1.0f);
}

} // namespace

DbUserSetting& SettingController::Data() { return State().data; }

const std::string& SettingController::Id() { return State().id; }

// Kept in memory; no preference is written for it here.
void SettingController::SetId(std::string id) { State().id = std::move(id); }

void SettingController::Init() {
    Bound& s = State();
    if (s.writersSubscribed) return;
    s.writersSubscribed = true;
    DbUserSetting& d = s.data;
    d.Language.ValueChanged.Subscribe([&d](DbField<>&, const DbEventArgs&) {
        Prefs::SetString(KeyOf(SettingType::Language), EnumName(d.Language.Value()));
    });
    d.IsAutoProgress.ValueChanged.Subscribe([&s, &d](DbField<>&, const DbEventArgs&) {
        // A lost stage's switch-off is undone by the next tap, often within moments: it may wait
        // for the disk a little. The player's own taps are kept at once.
        Prefs::SetInt(KeyOf(SettingType::IsAutoProgress), d.IsAutoProgress.Value() ? 1 : 0,
                      s.byTheGame ? Prefs::Durability::Soon : Prefs::Durability::Now);
    });
    d.IsAutoSkill.ValueChanged.Subscribe([&d](DbField<>&, const DbEventArgs&) {
        Prefs::SetInt(KeyOf(SettingType::IsAutoSkill), d.IsAutoSkill.Value() ? 1 : 0);
    });
    d.BGMSound.ValueChanged.Subscribe(
        [&d](DbField<>&, const DbEventArgs&) { Prefs::SetFloat(KeyOf(SettingType::BGMSound), d.BGMSound.Value()); });
    d.SfxSound.ValueChanged.Subscribe(
        [&d](DbField<>&, const DbEventArgs&) { Prefs::SetFloat(KeyOf(SettingType::SfxSound), d.SfxSound.Value()); });
    d.LevelUpCount.ValueChanged.Subscribe([&d](DbField<>&, const DbEventArgs&) {
        Prefs::SetInt(KeyOf(SettingType::LevelUpCount), d.LevelUpCount.Value());
    });
    d.StatUpCount.ValueChanged.Subscribe([&d](DbField<>&, const DbEventArgs&) {
        Prefs::SetInt(KeyOf(SettingType::StatUpCount), d.StatUpCount.Value());
    });
    d.IsAutoEnergySave.ValueChanged.Subscribe([&d](DbField<>&, const DbEventArgs&) {
        Prefs::SetInt(KeyOf(SettingType::IsAutoEnergySave), d.IsAutoEnergySave.Value() ? 1 : 0);
    });
}

void SettingController::SetSfxSound(float amount) { Data().SfxSound.SetValue(Volume(amount)); }

void SettingController::SetBGMSound(float amount) { Data().BGMSound.SetValue(Volume(amount)); }

void SettingController::ChangeAutoProgress() {
    DbUserSetting& d = Data();
    d.IsAutoProgress.SetValue(!d.IsAutoProgress.Value());
    if (!d.IsAutoProgress.Value()) return;
    if (LevelController::Data().IsStageClear.Value() &&
        FieldPort::Current().CurDungeon.Value() == Define::DungeonType::Field)
        LevelController::I().GoNextStage();
}

void SettingController::ChangeAutoSkill() { Data().IsAutoSkill.SetValue(!Data().IsAutoSkill.Value()); }

void SettingController::SetAutoEnergySave(bool on) { Data().IsAutoEnergySave.SetValue(on); }

void SettingController::ChangeStatUpCount(int32_t count) { Data().StatUpCount.SetValue(count); }

void SettingController::ChangeLevelUpCount(int32_t count) { Data().LevelUpCount.SetValue(count); }

void SettingController::OnStageFailed() {
    if (!Data().IsAutoProgress.Value()) return;
    Bound& s = State();
    s.byTheGame = true;
    struct Done {
        Bound& s;
        ~Done() { s.byTheGame = false; }
    } done{s};
    Data().IsAutoProgress.SetValue(false);
}
