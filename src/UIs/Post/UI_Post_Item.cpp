#include "UIs/Post/UI_Post_Item.h"

#include "Controller/MailController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Services/BackendMail.h"
#include "UIs/Post/UI_Post.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"

namespace {

template <typename Row>
std::string ItemName(int64_t id) {
    const Row* row = id > 0 && id <= INT32_MAX ? Row::Find(static_cast<int32_t>(id)) : nullptr;
    return row ? LanguageText(row->NameId) : "#" + std::to_string(id);
}

std::string Filled(int id, int64_t value) {
    std::string text = LanguageText(id);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

} // namespace

std::string UI_Post_Item::AttachmentsText(const Platform::Mail& mail) {
    std::string out;
    for (const auto& a : mail.Attachments) {
        std::string one;
        const std::string count = NumberFormat::Format(a.Count, "N0");
        if (a.Kind == "Gold" || a.Kind == "Dia")
            one = LanguageText(DbCurrency::Get(a.Kind == "Gold" ? CurrencyType::Gold : CurrencyType::Dia).NameId) + " " +
                  count;
        else if (a.Kind == "Weapon")
            one = ItemName<DbWeapon>(a.Id) + " x" + count;
        else if (a.Kind == "Accessory")
            one = ItemName<DbAccessory>(a.Id) + " x" + count;
        else if (a.Kind == "Skill")
            one = ItemName<DbSkill>(a.Id) + " x" + count;
        else
            continue;
        out += (out.empty() ? "" : "  ·  ") + one;
    }
    return out;
}

std::string UI_Post_Item::TimeLeftText(int64_t msLeft) {
    constexpr int64_t Hour = 3600 * 1000, Day = 24 * Hour;
    if (msLeft >= 2 * Day) return Filled(DaysLeftTextId, msLeft / Day);
    if (msLeft >= Day) return LanguageText(OneDayLeftTextId);
    if (msLeft >= 2 * Hour) return Filled(HoursLeftTextId, msLeft / Hour);
    if (msLeft >= Hour) return LanguageText(OneHourLeftTextId);
    return LanguageText(UnderAnHourTextId);
}

void UI_Post_Item::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->GetOrAddComponent<RepeatingScale>();
    BindEvent(
        ChildByName(Owner(), "ClaimButton"), [this] { return CanClaim(); },
        [this](const UIPointerEvent&) {
            if (_box) _box->Claim({_mail.Id});
        },
        Define::UIEffect::Bounce);
    BindEvent(
        Owner(), [this] { return !_mail.Read; }, [this](const UIPointerEvent&) { BackendMail::MarkRead({_mail.Id}); });
    Refresh();
}

void UI_Post_Item::SetInfo(UI_Post* box, const Platform::Mail& mail, int64_t nowMs) {
    _box = box;
    _mail = mail;
    _nowMs = nowMs;
    Refresh();
}

bool UI_Post_Item::CanClaim() const {
    return MailController::I().IsClaimable(_mail) && !(_box && _box->Claiming());
}

void UI_Post_Item::Refresh() {
    if (!Initialized()) return;
    auto set = [this](Texts which, std::string value) {
        if (auto* t = Get<Engine::Text>(which)) t->SetText(std::move(value));
    };
    set(Texts::TitleText, _mail.Title);
    set(Texts::BodyText, _mail.Text);
    set(Texts::AttachText, AttachmentsText(_mail));
    set(Texts::ExpiryText, TimeLeftText(_mail.ExpiresMs - _nowMs));
    set(Texts::ClaimText, LanguageText(_mail.Claimed ? ClaimedTextId : ClaimTextId));
    if (Engine::GameObject* badge = Get<Engine::GameObject>(Objects::Badge)) badge->SetActive(!_mail.Read);
    if (Engine::GameObject* block = Get<Engine::GameObject>(Objects::ClaimBlock))
        block->SetActive(!MailController::I().IsClaimable(_mail));
}
