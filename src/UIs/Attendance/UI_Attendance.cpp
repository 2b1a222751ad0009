#include "UIs/Attendance/UI_Attendance.h"

#include "Controller/AttendanceController.h"
#include "Controller/BadgeController.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Attendance/UI_Attendance_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/StringMaker.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <string>

UI_Attendance::UI_Attendance() = default;
UI_Attendance::~UI_Attendance() = default;

void UI_Attendance::Init() {
    UI_Popup::Init();
    BadgeController::I(); // the check-in badge exists once the controller does
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        Get<Engine::GameObject>(Objects::ClaimButton), [] { return AttendanceController::CanClaim(); },
        [this](const UIPointerEvent&) { OnClaimClicked(); }, Define::UIEffect::Bounce);
    if (auto* hint = Get<Engine::Text>(Texts::HintText)) hint->SetText(LanguageText(HintTextId));

    auto* parent = ChildByName<Engine::Transform>(Owner(), "DayParent");
    DbAttendance::ForEach([&](const DbAttendance& row) {
        auto* item = Manager::UI().MakeSubItem<UI_Attendance_Item>(parent);
        item->SetInfo(row);
        _items.push_back(item);
    });

    _events = std::make_unique<EventsManager>(this, EventsManager::Config{[this] { Refresh(); },
                                                                          {&BadgeController::Data().Attendance},
                                                                          {&AttendanceController::Data()}});
    Refresh();
    // The day may have turned since the load or the last save.
    AttendanceController::I().RefreshToday(nullptr);
}

void UI_Attendance::OnClaimClicked() {
    // The record and the badge change with the claim; the calendar follows through its events.
    AttendanceController::I().ClaimNow(nullptr);
}

void UI_Attendance::OnEnable() {
    if (_events) _events->Reconnect();
}

void UI_Attendance::OnDisable() {
    if (_events) _events->Dispose();
}

void UI_Attendance::Refresh() {
    const int32_t claimed = AttendanceController::ClaimedDays();
    const bool canClaim = AttendanceController::CanClaim();
    const int32_t next = AttendanceController::NextDay();
    for (UI_Attendance_Item* item : _items) item->SetState(item->Day() <= claimed, canClaim && item->Day() == next);
    if (auto* text = Get<Engine::Text>(Texts::ProgressText))
        text->SetText(StringMaker::Fill(LanguageText(ProgressTextId), std::to_string(claimed),
                                        std::to_string(AttendanceController::CalendarDays())));
    if (auto* text = Get<Engine::Text>(Texts::ClaimText))
        text->SetText(LanguageText(canClaim ? ClaimTextId : TomorrowTextId));
    if (auto* block = Get<Engine::GameObject>(Objects::ClaimBlock)) block->SetActive(!canClaim);
}
