#include "UIs/Attendance/UI_Attendance_Item.h"

#include "Data/DbRecord/DbAttendance.h"
#include "Data/Enums/EnumTraits.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Atlas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <string>

void UI_Attendance_Item::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    Show();
}

void UI_Attendance_Item::SetInfo(const DbAttendance& row) {
    EnsureInit();
    _day = row.Id;
    if (auto* text = Get<Engine::Text>(Texts::DayText))
        text->SetText(StringMaker::Fill(LanguageText(DayTextId), std::to_string(row.Id)));
    if (auto* text = Get<Engine::Text>(Texts::CountText)) text->SetText(NumberFormat::Compact(row.RewardCount));
    if (auto* icon = ChildByName<Engine::Image>(Owner(), "RewardIcon"))
        icon->SetSprite(Engine::Atlas::LoadSprite("UI", EnumName(row.Reward)));
    if (auto* highlight = Get<Engine::GameObject>(Objects::Highlight)) highlight->SetActive(row.Highlight);
}

void UI_Attendance_Item::SetState(bool claimed, bool today) {
    _claimed = claimed;
    _today = today;
    if (Initialized()) Show();
}

void UI_Attendance_Item::Show() {
    if (auto* mark = Get<Engine::GameObject>(Objects::ClaimedMark)) mark->SetActive(_claimed);
    if (auto* frame = Get<Engine::GameObject>(Objects::TodayFrame)) frame->SetActive(_today);
}
