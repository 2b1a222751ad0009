#include "Controller/MailController.h"

#include "Controller/AccessoryController.h"
#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/SkillController.h"
#include "Controller/WeaponController.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"

#include "engine/Core/Log.h"

#include <algorithm>
#include <limits>

namespace {

// Copies stop at the 32-bit limit: a wrapped count would lose every copy held.
template <typename Record>
bool AddCopies(int64_t id, int64_t count) {
    // Checked before narrowing: an id past 32 bits must not wrap onto a real item.
    if (id < 1 || id > std::numeric_limits<int32_t>::max()) return false;
    Record* record = Record::Find(static_cast<int32_t>(id));
    if (!record) return false;
    int64_t sum = static_cast<int64_t>(record->Count.Value()) + count;
    record->Count.SetValue(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    return true;
}

} // namespace

void MailController::Grant(const Platform::MailAttachment& a) {
    bool granted = true;
    if (a.Kind == "Gold")
        CurrencyController::I().GetReward(CurrencyType::Gold, a.Count);
    else if (a.Kind == "Dia")
        CurrencyController::I().GetReward(CurrencyType::Dia, a.Count);
    else if (a.Kind == "Weapon") {
        WeaponController::I(); // owns a first copy's growth
        granted = AddCopies<DbUserWeapon>(a.Id, a.Count);
    } else if (a.Kind == "Accessory") {
        AccessoryController::I();
        granted = AddCopies<DbUserAccessory>(a.Id, a.Count);
    } else if (a.Kind == "Skill") {
        SkillController::I();
        granted = AddCopies<DbUserSkill>(a.Id, a.Count);
    } else {
        granted = false;
    }
    if (!granted)
        Engine::Log::Warning("mail: the attachment " + a.Kind + ":" + std::to_string(a.Id) + ":" +
                             std::to_string(a.Count) + " is not in this game's tables; skipped");
}

bool MailController::OnListed(const Platform::MailList& listed, int64_t nowMs) {
    _listedAtMs = nowMs;
    Platform::MailList fresh = _ledger.Take(listed);
    for (const Platform::Mail& m : fresh)
        for (const auto& a : m.Attachments) Grant(a);
    _ledger.KeepOnly(listed);
    _box.clear();
    for (const Platform::Mail& m : listed)
        if (!m.Expired) _box.push_back(m);
    Refresh();
    return !fresh.empty();
}

Platform::MailList MailController::OnClaimed(const Platform::MailList& claimed) {
    Platform::MailList fresh = _ledger.Take(claimed);
    for (const Platform::Mail& m : fresh)
        for (const auto& a : m.Attachments) Grant(a);
    for (const Platform::Mail& c : claimed)
        for (Platform::Mail& m : _box)
            if (m.Id == c.Id) m.Claimed = m.Read = true;
    Refresh();
    return fresh;
}

void MailController::OnRead(const std::vector<int64_t>& ids) {
    for (Platform::Mail& m : _box)
        if (std::find(ids.begin(), ids.end(), m.Id) != ids.end()) m.Read = true;
    Refresh();
}

bool MailController::HasUnread() const {
    return std::any_of(_box.begin(), _box.end(), [](const Platform::Mail& m) { return !m.Read; });
}

bool MailController::IsClaimable(const Platform::Mail& mail) const {
    return !mail.Claimed && !mail.Expired && !mail.Attachments.empty();
}

std::vector<int64_t> MailController::ClaimableIds() const {
    std::vector<int64_t> ids;
    for (const Platform::Mail& m : _box)
        if (IsClaimable(m)) ids.push_back(m.Id);
    return ids;
}

bool MailController::LoadLedger(const std::optional<std::string>& saved) {
    try {
        _ledger = Platform::MailLedger::FromText(saved);
        _error.clear();
        return true;
    } catch (const Platform::MailLedger::BadText& e) {
        _error = e.what();
        Engine::Log::Error(std::string("mail: the saved ") + e.what());
        return false;
    }
}

void MailController::Refresh() {
    BadgeController::I().OnMailUpdated();
    Changed.Invoke();
}
