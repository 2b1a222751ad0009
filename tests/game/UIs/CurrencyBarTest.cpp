#include "game/UIs/LiveFieldFixture.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelPointController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Character/UI_ResetLevelPoint.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainTop.h"
#include "UIs/Skill/UI_SkillInventory.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class CurrencyBarTest;

struct Spending {
    const char* Screen;
    std::function<void(CurrencyBarTest&)> Open;
};

class CurrencyBarTest : public LiveFieldTest {
public:
    using LiveFieldTest::Frames;
    using LiveFieldTest::TapThrough;
};

// What lies over the element at path, drawn after it by another screen (its own bar aside).
std::vector<std::string> Covering(const std::vector<Engine::UIElementInfo>& elements,
                                  std::vector<Engine::UIElementInfo>::const_iterator it) {
    std::vector<std::string> over;
    const Engine::Rect own = it->ScreenRect;
    for (++it; it != elements.end(); ++it) {
        if (it->Path.starts_with("@UI_Root/UI_MainTop/") || !it->Visible) continue;
        const bool draws = std::any_of(it->Kinds.begin(), it->Kinds.end(),
                                       [](const std::string& k) { return k == "Image" || k == "Text"; });
        if (draws && it->ScreenRect.Overlaps(own)) over.push_back(it->Path);
    }
    return over;
}

} // namespace

// The screens that spend gold and dia leave the top bar's figures in sight, in front of them and
// showing what the player holds now, also after a purchase made there.
TEST_F(CurrencyBarTest, TheCurrenciesStayInSightOverEveryScreenThatSpendsThem) {
    const std::vector<Spending> screens = {
        {"UI_Summon", [](CurrencyBarTest&) { PopupOpeners::Show("UI_Summon"); }},
        {"UI_Shop", [](CurrencyBarTest&) { PopupOpeners::Show("UI_Shop"); }},
        {"UI_DungeonStage",
         [](CurrencyBarTest& t) {
             PopupOpeners::Show("UI_Dungeon");
             t.Frames(20);
             t.TapThrough(Engine::UIQuery::Find("AwakeningStoneEntranceButton"));
         }},
        {"UI_Character", [](CurrencyBarTest&) { PopupOpeners::Show("UI_Character"); }},
        {"UI_ResetLevelPoint",
         [](CurrencyBarTest& t) {
             PopupOpeners::Show("UI_Character");
             t.Frames(20);
             Manager::UI().ShowPopupUI<UI_ResetLevelPoint>()->Set(LevelPointController::Attack());
         }},
        {"UI_SkillInventory",
         [](CurrencyBarTest& t) {
             auto* inventory = static_cast<UI_SkillInventory*>(PopupOpeners::Show("UI_SkillInventory"));
             t.Frames(20);
             inventory->ShowPreview(DbUserSkill::Get(1));
         }},
    };
    DbUserCurrency& wallet = CurrencyController::Data();
    int64_t gold = 123456, dia = 7890;
    for (const Spending& s : screens) {
        SCOPED_TRACE(s.Screen);
        Manager::UI().CloseAllPopupUI();
        wallet.Gold.SetValue(gold);
        wallet.Dia.SetValue(dia);
        Frames(2);
        s.Open(*this);
        Frames(30);
        ASSERT_NE(Manager::UI().TopPopup(), nullptr);
        ASSERT_EQ(Manager::UI().TopPopup()->Owner()->Name(), s.Screen);
        // In front of the screen, not only clear of it where the screen's panels happen to end.
        auto* top = Manager::UI().GetSceneUI<UI_MainTop>();
        ASSERT_NE(top, nullptr);
        EXPECT_GT(top->Owner()->GetComponent<Engine::Canvas>()->SortingOrder(),
                  Manager::UI().TopPopup()->Owner()->GetComponent<Engine::Canvas>()->SortingOrder());
        // Spent or earned while the screen is up: the bar follows.
        gold -= 1000;
        dia += 35;
        wallet.Gold.SetValue(gold);
        wallet.Dia.SetValue(dia);
        Frames(2);
        // The bar in front hides none of the screen: its panels keep clear of it.
        const std::vector<Engine::UIElementInfo> all = Engine::UIQuery::Elements();
        auto bar = std::find_if(all.begin(), all.end(),
                                [](const Engine::UIElementInfo& e) { return e.Path == "@UI_Root/UI_MainTop/Panel"; });
        ASSERT_NE(bar, all.end());
        for (const Engine::UIElementInfo& e : all) {
            if (e.Path.starts_with(std::string("@UI_Root/") + s.Screen + "/") && e.Name.ends_with("Panel") && e.Visible) {
                EXPECT_FALSE(e.ScreenRect.Overlaps(bar->ScreenRect)) << e.Path << " lies under the top bar";
            }
        }
        for (const auto& [path, value] : {std::pair{"@UI_Root/UI_MainTop/GoldText", gold},
                                          std::pair{"@UI_Root/UI_MainTop/DiaText", dia}}) {
            const std::vector<Engine::UIElementInfo> elements = Engine::UIQuery::Elements();
            auto it = std::find_if(elements.begin(), elements.end(),
                                   [&](const Engine::UIElementInfo& e) { return e.Path == path; });
            ASSERT_NE(it, elements.end()) << path << " is not on screen";
            EXPECT_TRUE(it->Visible) << path;
            EXPECT_EQ(it->Text.value_or(""), NumberFormat::Format(value, "N0")) << path;
            const std::vector<std::string> over = Covering(elements, it);
            EXPECT_TRUE(over.empty()) << path << " lies under " << over.front();
        }
    }
    Manager::UI().CloseAllPopupUI();
}
