/*
 * Lets the player choose one of three batch sizes and marks the chosen one. The base class binds
 * the buttons and draws the marks, while the subclasses only say which setting is read and
 * written. The stored setting is the sole record of the choice, so the marks are drawn from it.
 */
#include "UIs/Character/UI_UpCount.h"

#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserSetting.h"
#include "UIs/Utils/Functions.h"

#include "engine/Core/Color.h"
#include "engine/UI/Image.h"

#include <array>

namespace {
// Position ties these to the Images and Objects enums: index 1 is 10, X10Button and X10Check.
// Reorder all three together.
constexpr std::array<int32_t, 3> Counts = {1, 10, 100};
}

void UI_UpCount::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Image, Images>();
    for (size_t i = 0; i < Counts.size(); ++i) {
        Engine::Image* button = Get<Engine::Image>(static_cast<Images>(i));
        const int32_t count = Counts[i];
        BindEvent(
            button ? button->Owner() : nullptr, Functions::TrueCondition,
            [this, count](const UIPointerEvent&) { ChangeCount(count); }, Define::UIEffect::Bounce);
    }
    SetCheckMark();
}

// Store comes first because SetCheckMark reads the setting back.
void UI_UpCount::ChangeCount(int32_t count) {
    Store(count);
    SetCheckMark();
}

// A stored value outside Counts, such as 5, leaves all three unmarked.
void UI_UpCount::SetCheckMark() {
    const int32_t chosen = Setting().Value();
    for (size_t i = 0; i < Counts.size(); ++i) {
        const bool on = Counts[i] == chosen;
        if (Engine::GameObject* check = Get<Engine::GameObject>(static_cast<Objects>(i))) check->SetActive(on);
        if (Engine::Image* image = Get<Engine::Image>(static_cast<Images>(i)))
            image->SetColor(on ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
    }
}

const DbField<int32_t>& UI_StatUpCount::Setting() const { return SettingController::Data().StatUpCount; }
void UI_StatUpCount::Store(int32_t count) { SettingController::I().ChangeStatUpCount(count); }

const DbField<int32_t>& UI_LevelUpCount::Setting() const { return SettingController::Data().LevelUpCount; }
void UI_LevelUpCount::Store(int32_t count) { SettingController::I().ChangeLevelUpCount(count); }
