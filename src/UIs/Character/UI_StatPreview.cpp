/*
 * Opens one shared preview and fills it for either kind of stat. Both Show overloads get the popup
 * from Open, then pass the name, the level preview and the formatting to Set, which needs neither
 * stat class. As an open popup is reused, Set rewrites whatever is visible on each call.
 */
#include "UIs/Character/UI_StatPreview.h"

#include "Controller/LevelPointLevel.h"
#include "Controller/StatLevel.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbStat.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/StatDisplay.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/LanguageText.h"
#include "Utils/NumberFormat.h"

#include "engine/UI/Text.h"

UI_StatPreview* UI_StatPreview::Open() {
    // Returning the open one keeps a repeated long press from stacking previews.
    if (auto* shown = Manager::UI().GetPopupUI<UI_StatPreview>()) return shown;
    auto* popup = Manager::UI().ShowPopupUI<UI_StatPreview>();
    popup->EnsureInit();
    return popup;
}

UI_StatPreview* UI_StatPreview::Show(const StatLevel& stat) {
    UI_StatPreview* popup = Open();
    // Gold stats take their name from GoldNameId and pass true, which picks the gold icon.
    popup->Set(LanguageText(stat.StatMeta().GoldNameId), stat.PreviewNextLevel(), stat.Multiply, stat.Form, true);
    return popup;
}

UI_StatPreview* UI_StatPreview::Show(const LevelPointLevel& stat) {
    UI_StatPreview* popup = Open();
    popup->Set(LanguageText(stat.LevelPointMeta().NameId), stat.PreviewNextLevel(), stat.Multiply, stat.Form, false);
    return popup;
}

void UI_StatPreview::Init() {
    UI_Popup::Init();
    Bind<Engine::Text, Texts>();
    Bind<Engine::GameObject, Objects>();
    for (const char* closer : {"Dim", "CloseButton"})
        BindEvent(ChildByName(Owner(), closer), Functions::TrueCondition,
                  [this](const UIPointerEvent&) { ClosePopupUI(); });
}

void UI_StatPreview::Set(const std::string& name, const LevelPreview& preview, float multiply, const std::string& form,
                         bool gold) {
    auto set = [this](Texts which, std::string value) {
        if (auto* t = Get<Engine::Text>(which)) t->SetText(std::move(value));
    };
    auto show = [this](Objects which, bool on) {
        if (Engine::GameObject* o = Get<Engine::GameObject>(which)) o->SetActive(on);
    };
    const std::string now = StatDisplay::Value(preview.Value, multiply, form);
    set(Texts::NameText, name);
    // At the maximum there is no next level to show, and CostText is left as it was because its
    // row is hidden below. Otherwise level 4 reads "Lv.4 > Lv.5".
    if (preview.AtMax) {
        set(Texts::LevelText, StatDisplay::Level(preview.Level));
        set(Texts::ValueText, now);
    } else {
        set(Texts::LevelText, StatDisplay::Level(preview.Level) + " > " + StatDisplay::Level(preview.Level + 1));
        set(Texts::ValueText,
            now + " > <color=#C4FF5D>" + StatDisplay::Value(preview.NextValue, multiply, form) + "</color>");
        set(Texts::CostText, NumberFormat::Format(preview.Cost, "N0"));
    }
    // Each pair is opposite, so one of the two is shown; all four are set each time to undo an
    // earlier stat's state.
    show(Objects::MaxText, preview.AtMax);
    show(Objects::CostRow, !preview.AtMax);
    show(Objects::GoldIcon, gold);
    show(Objects::PointIcon, !gold);
}
