#include "UIs/Idle/UI_EnergySave.h"

#include "Controller/LevelController.h"
#include "Data/DbString/DbLanguage.h"
#include "UIs/Idle/EnergySaveMode.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace {

constexpr int32_t GoldFormatId = 26101; // "Gold earned: {0}"

// Falls back to the built-in text while the language table is not loaded or lacks the id.
std::string Say(int32_t id, const char* fallback) {
    return DbLanguage::IsLoaded() && DbLanguage::Have(id) ? DbLanguage::Get(id).Value : fallback;
}

} // namespace

void UI_EnergySave::Init() {
    UI_Scene::Init();
    GetComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    BindEvent(Get<Engine::GameObject>(Objects::Blocker), Functions::TrueCondition,
              [](const UIPointerEvent&) { EnergySaveMode::TurnOff(); });
    ShowStage();
    Refresh();
}

void UI_EnergySave::OnEnable() {
    // In front from its first frame, before Start runs Init.
    if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(SortingOrder);
}

void UI_EnergySave::Update() {
    EnergySaveMode::Track();
    ShowStage();
    Refresh();
}

void UI_EnergySave::ShowStage() {
    std::string name = LevelController::I().GetName();
    if (name == _shownStage) return;
    _shownStage = std::move(name);
    if (auto* stage = Get<Engine::Text>(Texts::StageText)) stage->SetText(_shownStage);
}

void UI_EnergySave::Refresh() {
    EnsureInit();
    // Text only when the figure moves: this screen exists to spend little.
    const int64_t earned = EnergySaveMode::GoldEarned();
    // _shownGold starts at -1, so the first call writes the line even when 0 gold was earned.
    if (earned == _shownGold) return;
    _shownGold = earned;
    if (auto* gold = Get<Engine::Text>(Texts::GoldText))
        gold->SetText(StringMaker::Fill(Say(GoldFormatId, "Gold earned: {0}"), NumberFormat::Format(earned, "N0")));
}
