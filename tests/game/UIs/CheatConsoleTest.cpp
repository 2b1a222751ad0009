#include "game/ShippedResourcesFixture.h"

#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Cheat/CheatGrant.h"
#include "UIs/Cheat/UI_Cheat.h"
#include "UIs/PopupOpeners.h"
#include "Utils/Util.h"

#include "engine/Core/SceneManager.h"
#include "engine/Input/Input.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Text.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The cheat console from its shipped template over a new player's records: what each choice of
// the three drop-downs grants and says.
namespace {

class CheatConsoleTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        GameRegistration::Keys();
        DbLanguage::SetFileNameByLanguage(Define::Language::English);
        StaticTables::LoadAll();
        DbUserSetting::Set();
        PlayerData::LoadNewPlayer();
        SettingController::I().Init();
        Engine::SceneManager::Register("Field", [] {});
        Engine::SceneManager::LoadScene("Field");
        Frames(1);
        cheat = dynamic_cast<UI_Cheat*>(PopupOpeners::Show("UI_Cheat"));
        ASSERT_NE(cheat, nullptr);
        Frames(1);
        ASSERT_TRUE(cheat->Initialized());
    }
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    Engine::Dropdown* List(UI_Cheat::Dropdowns which) const { return cheat->Get<Engine::Dropdown>(which); }
    // The three choices as the open lists make them, then a tap on the enter button.
    std::string Enter(int category, int field, int count) {
        List(UI_Cheat::Dropdowns::Category)->SetValue(category);
        List(UI_Cheat::Dropdowns::Field)->SetValue(field);
        List(UI_Cheat::Dropdowns::Count)->SetValue(count);
        auto* handler = Util::FindChild(cheat->Owner(), "EnterButton", true)->GetComponent<UI_EventHandler>();
        UIPointerEvent e{};
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
        return cheat->Get<Engine::Text>(UI_Cheat::Texts::ResultText)->GetText();
    }
    static std::string Name(int32_t nameId) { return DbLanguage::Get(nameId).Value; }

    UI_Cheat* cheat = nullptr;
};

// Positions in CheatGrant::Counts, not amounts. The first test pins both, so a reordered amounts
// table fails there with a clear cause instead of only in the grant tests.
constexpr int Ten = 3;      // index of 10 in the amounts
constexpr int Largest = 10; // 2147483647

} // namespace

TEST_F(CheatConsoleTest, TheTemplateListsTheCategoriesAndAmountsTheConsoleGrants) {
    EXPECT_EQ(List(UI_Cheat::Dropdowns::Category)->Options,
              (std::vector<std::string>{"재화", "무기", "장신구", "스킬", "레벨", "언어"}));
    // The template holds the amounts as text while the grant uses the numeric table. Comparing the
    // two in order ensures that the position picked in the list means the same amount in both.
    std::vector<std::string> counts;
    for (int32_t c : CheatGrant::Counts) counts.push_back(std::to_string(c));
    EXPECT_EQ(List(UI_Cheat::Dropdowns::Count)->Options, counts);
    EXPECT_EQ(CheatGrant::Counts[Ten], 10);
    EXPECT_EQ(CheatGrant::Counts[Largest], std::numeric_limits<int32_t>::max());
}

TEST_F(CheatConsoleTest, EveryCategoryGrantsWhatItsEntryNames) {
    // Ids start at 1 and list positions at 0, so these match the rows below: weapon 3 is entry 2,
    // accessory 2 is entry 1 and skill 4 is entry 3.
    const DbWeapon& weapon = DbWeapon::Get(3);
    const DbAccessory& accessory = DbAccessory::Get(2);
    const DbSkill& skill = DbSkill::Get(4);
    struct Case {
        int category, field, count;
        // A function rather than a value, so that the same row can be read before and after the
        // grant.
        std::function<int64_t()> read;
        int64_t expected;
        std::string result;
    };
    auto& currency = DbUserCurrency::Get(0);
    // Each row gives list positions, then how to read the record, the growth and the answer. For
    // example {0, 1, 6} picks currency, gold and the seventh amount, which is 500, so gold must
    // grow by 500 and the text must name 500.
    const std::vector<Case> cases = {
        {0, 0, Ten, [&] { return currency.Dia.Value(); }, 10,
         Name(DbCurrency::Get(CurrencyType::Dia).NameId) + "을 10개 추가"},
        {0, 1, 6, [&] { return currency.Gold.Value(); }, 500,
         Name(DbCurrency::Get(CurrencyType::Gold).NameId) + "을 500개 추가"},
        {0, 8, 0, [&] { return currency.AwakeningDungeonTicket.Value(); }, 1,
         Name(DbCurrency::Get(CurrencyType::AwakeningDungeonTicket).NameId) + "을 1개 추가"},
        {1, 2, 1, [] { return DbUserWeapon::Get(3).Count.Value(); }, 3, Name(weapon.NameId) + "을 3개 추가"},
        {2, 1, 2, [] { return DbUserAccessory::Get(2).Count.Value(); }, 5, Name(accessory.NameId) + "을 5개 추가"},
        {3, 3, Ten, [] { return DbUserSkill::Get(4).Count.Value(); }, 10, Name(skill.NameId) + "을 10개 추가"},
        {4, 0, 5, [] { return DbUserLevel::Get(0).Exp.Value(); }, 100, "경험치 100 추가"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        int64_t before = c.read();
        EXPECT_EQ(Enter(c.category, c.field, c.count), c.result);
        // Experience can be used up by a level gain, so an exact difference would not hold for
        // this category; the other rows must grow by exactly their amount.
        if (c.category == 4)
            EXPECT_GE(c.read() + DbUserLevel::Get(0).Level.Value(), before) << "experience may turn into levels";
        else
            EXPECT_EQ(c.read() - before, c.expected);
    }
    // Copies of an item never owned make it owned.
    EXPECT_TRUE(DbUserWeapon::Get(3).Have.Value());
    EXPECT_TRUE(DbUserAccessory::Get(2).Have.Value());
    EXPECT_TRUE(DbUserSkill::Get(4).Have.Value());
    EXPECT_FALSE(DbUserWeapon::Get(4).Have.Value()) << "only the chosen entry";
}

TEST_F(CheatConsoleTest, CopiesStopAtTheLargest32BitCountInsteadOfWrapping) {
    DbUserWeapon& weapon = DbUserWeapon::Get(1);
    // Starting from 5 makes the grant pass the limit: 5 + 2147483647 is 2147483652, which a 32-bit
    // count can't hold, so it must stop at 2147483647.
    weapon.Count.SetValue(5);
    Enter(1, 0, Largest);
    EXPECT_EQ(weapon.Count.Value(), std::numeric_limits<int32_t>::max());
    Enter(1, 0, Largest);
    EXPECT_EQ(weapon.Count.Value(), std::numeric_limits<int32_t>::max()) << "a second grant keeps the copies";

    struct Case {
        int32_t count;
        int64_t amount;
        int32_t expected;
    };
    // The rows sit on both sides of the limit. 2147483640 + 7 lands exactly on the largest value
    // and + 8 is one too many, so both give 2147483647. At the other end -2147483647 - 5 would be
    // -2147483652 and stops at the smallest value.
    for (const Case& c : std::vector<Case>{{0, 10, 10},
                                           {2147483640, 7, 2147483647},
                                           {2147483640, 8, 2147483647},
                                           {2147483647, 2147483647, 2147483647},
                                           {-2147483647, -5, std::numeric_limits<int32_t>::min()}})
        EXPECT_EQ(CheatGrant::AddCopies(c.count, c.amount), c.expected) << c.count << " + " << c.amount;
}

TEST_F(CheatConsoleTest, ALanguageChoiceIsStoredAtOnceAndSaysTheRestartChangesIt) {
    struct Case {
        int field;
        Define::Language language;
        std::string option;
    };
    // The positions follow the order of the language list, Thai first and Korean last. The amount
    // is passed as 0 and plays no part in the answer.
    for (const Case& c : std::vector<Case>{{5, Define::Language::Korean, "한국어"},
                                           {0, Define::Language::Thai, "태국어"},
                                           {3, Define::Language::French, "프랑스어"}}) {
        // Taken before the choice, so the last check can tell whether the loaded texts were
        // swapped while the game runs.
        std::string shownBefore = Name(DbCurrency::Get(CurrencyType::Gold).NameId);
        EXPECT_EQ(Enter(5, c.field, 0), "게임을 재시작하면 " + c.option + "로 언어가 변경됩니다.");
        EXPECT_EQ(DbUserSetting::Get(0).Language.Value(), c.language);
        EXPECT_EQ(Name(DbCurrency::Get(CurrencyType::Gold).NameId), shownBefore) << "texts change at the restart";
    }
}

TEST_F(CheatConsoleTest, ChangingTheCategoryShowsItsEntriesFromTheFirst) {
    auto* field = List(UI_Cheat::Dropdowns::Field);
    EXPECT_EQ(field->Options.size(), 9u) << "currencies first";
    List(UI_Cheat::Dropdowns::Category)->SetValue(1);
    ASSERT_EQ(field->Options.size(), static_cast<size_t>(DbWeapon::Count()));
    EXPECT_EQ(field->Options[0], Name(DbWeapon::Get(1).NameId));
    // Moves the selection away from the start; otherwise the reset to 0 after the next category
    // change would prove nothing.
    field->SetValue(7);
    List(UI_Cheat::Dropdowns::Category)->SetValue(3);
    EXPECT_EQ(field->Value(), 0);
    EXPECT_EQ(field->Options.size(), static_cast<size_t>(DbSkill::Count()));
    field->SetValue(2);
    // Called directly because the drop-down has only six categories, 0 to 5. The selection goes
    // from 2 back to 0 while the skill entries stay.
    cheat->OnCategoryChanged(9);
    EXPECT_EQ(field->Value(), 0) << "the selection resets even for an unknown category";
    EXPECT_EQ(field->Options.size(), static_cast<size_t>(DbSkill::Count())) << "and keeps its entries";
    List(UI_Cheat::Dropdowns::Category)->SetValue(5);
    EXPECT_EQ(field->Options, (std::vector<std::string>{"태국어", "중국어", "영어", "프랑스어", "일본어", "한국어"}));
}

TEST_F(CheatConsoleTest, AnEntryNoRecordShowsGrantsNothingAndSaysWhy) {
    List(UI_Cheat::Dropdowns::Category)->SetValue(1);
    auto* field = List(UI_Cheat::Dropdowns::Field);
    // Replaces the entries while the selection stays on a valid position. If the position alone
    // decided, weapon 1 would be granted, so an unchanged total shows that the entry's text is
    // what gets looked up.
    field->SetOptions({"no such weapon"});
    // Summed over all weapon records, so a grant that went to the wrong weapon would show as well.
    int64_t owned = 0;
    DbUserWeapon::ForEach([&owned](const DbUserWeapon& w) { owned += w.Count.Value(); });
    auto* handler = Util::FindChild(cheat->Owner(), "EnterButton", true)->GetComponent<UI_EventHandler>();
    UIPointerEvent e{};
    // Clicks without the helper, which would set the drop-downs again and could refill the list
    // prepared above.
    handler->OnPointerClick(e);
    int64_t after = 0;
    DbUserWeapon::ForEach([&after](const DbUserWeapon& w) { after += w.Count.Value(); });
    EXPECT_EQ(after, owned);
    EXPECT_NE(cheat->Get<Engine::Text>(UI_Cheat::Texts::ResultText)->GetText().find("DbUserWeapon"), std::string::npos);
}

TEST_F(CheatConsoleTest, TheConsoleKeyOpensAndClosesItInTheField) {
    // Setup already opened the console, so it is closed first and the first key press has to open
    // it.
    Manager::UI().CloseAllPopupUI();
    Frames(1);
    Engine::Input::InjectConsoleKey();
    Frames(2);
    EXPECT_NE(Manager::UI().GetPopupUI<UI_Cheat>(), nullptr);
    Engine::Input::InjectConsoleKey();
    Frames(2);
    EXPECT_EQ(Manager::UI().PopupCount(), 0);

    // The console is closed at this point, so a count of 0 after the key means that this scene did
    // not open it.
    Engine::SceneManager::Register("Login", [] {});
    Engine::SceneManager::LoadScene("Login");
    Frames(1);
    Engine::Input::InjectConsoleKey();
    Frames(2);
    EXPECT_EQ(Manager::UI().PopupCount(), 0) << "the login scene has no console";
}
