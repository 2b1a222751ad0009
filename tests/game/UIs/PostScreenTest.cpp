#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/BadgeController.h"
#include "Controller/MailController.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Post/UI_Post.h"
#include "UIs/Post/UI_Post_Item.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <limits>

// The mailbox from its shipped templates over mail handed to MailController as a listing would,
// and the grant rules it calls.
namespace {

using Platform::Mail;

constexpr int64_t Now = 1'800'000'000'000;
constexpr int64_t Hour = 3600 * 1000, Day = 24 * Hour;

Mail Letter(int64_t id, const std::string& title, std::vector<Platform::MailAttachment> attachments,
            int64_t left = 7 * Day) {
    Mail m;
    m.Id = id;
    m.Title = title;
    m.Text = "text of " + title;
    m.Attachments = std::move(attachments);
    m.SentMs = Now - id;
    m.ExpiresMs = Now + left;
    return m;
}

class PostScreenTest : public NewPlayerTest {
protected:
    UI_Post* Open() {
        auto* popup = dynamic_cast<UI_Post*>(PopupOpeners::Show("UI_Post"));
        EXPECT_NE(popup, nullptr);
        Frames(2);
        return popup;
    }
    static std::string TextOf(Engine::Component* ui, const char* name) {
        auto* obj = Util::FindChild(ui->Owner(), name, true);
        auto* text = obj ? obj->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no ") + name + ">";
    }
    static bool Shown(Engine::Component* ui, const char* name) {
        auto* obj = Util::FindChild(ui->Owner(), name, true);
        return obj && obj->ActiveSelf();
    }
    static std::string Lang(int32_t id) { return DbLanguage::Get(id).Value; }
};

TEST_F(PostScreenTest, LinesShowTheMailNewestFirstAsWrittenWithoutTheExpired) {
    Mail expired = Letter(1, "Old", {{"Dia", 0, 1}});
    expired.Expired = true;
    expired.Claimed = true; // listed in its grace, never shown
    Mail read = Letter(2, "Read one", {}, 5 * Hour);
    read.Read = true;
    MailController::I().OnListed({Letter(3, "점검 보상 🎁", {{"Dia", 0, 500}, {"Gold", 0, 12000}, {"Weapon", 3, 2}}),
                                  read, expired},
                                 Now);
    UI_Post* popup = Open();
    EXPECT_EQ(popup->MissingBindings(), std::vector<std::string>{});
    auto lines = popup->ShownItems();
    ASSERT_EQ(lines.size(), 2u);
    for (auto* line : lines) EXPECT_EQ(line->MissingBindings(), std::vector<std::string>{});
    EXPECT_EQ(TextOf(lines[0], "TitleText"), "점검 보상 🎁");
    EXPECT_EQ(TextOf(lines[0], "BodyText"), "text of 점검 보상 🎁");
    const std::string weapon = Lang(DbWeapon::Get(3).NameId);
    EXPECT_EQ(TextOf(lines[0], "AttachText"), "Dia 500  ·  Gold 12,000  ·  " + weapon + " x2");
    EXPECT_EQ(TextOf(lines[0], "ExpiryText"), "7 days left");
    EXPECT_EQ(TextOf(lines[0], "ClaimText"), Lang(UI_Post_Item::ClaimTextId));
    EXPECT_TRUE(Shown(lines[0], "Badge"));
    EXPECT_FALSE(Shown(lines[0], "ClaimBlock"));
    EXPECT_EQ(TextOf(lines[1], "ExpiryText"), "5 hours left");
    EXPECT_FALSE(Shown(lines[1], "Badge")) << "a read mail has no dot";
    EXPECT_TRUE(Shown(lines[1], "ClaimBlock")) << "nothing attached, nothing to claim";
    EXPECT_FALSE(Shown(popup, "EmptyText"));

    // A listing without them: the lines follow, the box says it is empty, claim-all is covered.
    MailController::I().OnListed({}, Now);
    Frames(1);
    EXPECT_TRUE(popup->ShownItems().empty());
    EXPECT_TRUE(Shown(popup, "EmptyText"));
    EXPECT_TRUE(Shown(popup, "ClaimAllBlock"));
}

TEST_F(PostScreenTest, TheTimeLeftReadsInWholeDaysThenHoursThenUnderAnHour) {
    const std::pair<int64_t, std::string> cases[] = {
        {30 * Day, "30 days left"}, {2 * Day, "2 days left"}, {2 * Day - 1, "1 day left"},
        {Day, "1 day left"},        {Day - 1, "23 hours left"}, {2 * Hour, "2 hours left"},
        {Hour, "1 hour left"},      {Hour - 1, "Under an hour left"}, {0, "Under an hour left"},
    };
    for (const auto& [left, says] : cases) EXPECT_EQ(UI_Post_Item::TimeLeftText(left), says) << left;
}

TEST_F(PostScreenTest, TheSideMenuShowsADotWhileMailIsUnread) {
    auto* left = Manager::UI().ShowSceneUI<UI_MainLeft>();
    Frames(2);
    EXPECT_EQ(left->MissingBindings(), std::vector<std::string>{});
    // The post button's dot sits in the menu, closed: found through the screen's binding.
    auto dot = [left](UI_MainLeft::Objects which) { return left->Get<Engine::GameObject>(which)->ActiveSelf(); };
    EXPECT_FALSE(dot(UI_MainLeft::Objects::PostBadge));
    MailController::I().OnListed({Letter(5, "Hello", {})}, Now);
    Frames(2);
    EXPECT_TRUE(DbUserBadge::Get(0).Mail.Value());
    EXPECT_TRUE(dot(UI_MainLeft::Objects::PostBadge));
    EXPECT_TRUE(dot(UI_MainLeft::Objects::Badge)) << "the closed menu's button stands for the post inside";
    MailController::I().OnRead({5});
    Frames(2);
    EXPECT_FALSE(dot(UI_MainLeft::Objects::PostBadge));
    EXPECT_EQ(dot(UI_MainLeft::Objects::Badge), BadgeController::IsQuestBadgeOn());

    HandlerTap(Util::FindChild(left->Owner(), "MenuButton", true));
    HandlerTap(Util::FindChild(left->Owner(), "PostButton", true));
    Frames(1);
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Post"});
}

TEST_F(PostScreenTest, AClaimedMailIsGrantedOnceAndItsLedgerGoesWithTheSave) {
    Mail gift = Letter(9, "Gift", {{"Gold", 0, 100}, {"Dia", 0, 7}, {"Accessory", 2, 3}, {"Skill", 1, 1}});
    const int64_t gold = DbUserCurrency::Get(0).Gold.Value(), dia = DbUserCurrency::Get(0).Dia.Value();
    const int32_t accessories = DbUserAccessory::Get(2).Count.Value();
    MailController::I().OnListed({gift}, Now);
    EXPECT_EQ(MailController::I().ClaimableIds(), std::vector<int64_t>{9});
    gift.Claimed = gift.Read = true;
    EXPECT_EQ(MailController::I().OnClaimed({gift}).size(), 1u);
    EXPECT_TRUE(MailController::I().OnClaimed({gift}).empty()) << "answered twice, granted once";
    EXPECT_FALSE(MailController::I().OnListed({gift}, Now)) << "listed claimed, the save holds it";
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), gold + 100);
    EXPECT_EQ(DbUserCurrency::Get(0).Dia.Value(), dia + 7);
    EXPECT_EQ(DbUserAccessory::Get(2).Count.Value(), accessories + 3);
    EXPECT_TRUE(DbUserAccessory::Get(2).Have.Value());
    EXPECT_TRUE(DbUserSkill::Get(1).Have.Value());
    EXPECT_TRUE(MailController::I().ClaimableIds().empty());

    // The ledger is what the save carries: read back into a new session's controller, it grants
    // nothing; a save without it grants the listed claim.
    const std::string saved = MailController::I().LedgerText();
    ASSERT_TRUE(MailController::I().LoadLedger(saved));
    EXPECT_FALSE(MailController::I().OnListed({gift}, Now));
    ASSERT_TRUE(MailController::I().LoadLedger(std::nullopt));
    EXPECT_TRUE(MailController::I().OnListed({gift}, Now));
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), gold + 200);

    EXPECT_FALSE(MailController::I().LoadLedger(std::string("{\"granted\":7}")));
    EXPECT_NE(MailController::I().LastError().find("granted"), std::string::npos);
}

TEST_F(PostScreenTest, CopiesStopAtThe32BitLimitAndItemsTheTablesLackAreSkipped) {
    DbUserWeapon::Get(1).Count.SetValue(std::numeric_limits<int32_t>::max() - 1);
    MailController::Grant({"Weapon", 1, 2147483647});
    EXPECT_EQ(DbUserWeapon::Get(1).Count.Value(), std::numeric_limits<int32_t>::max());
    const int64_t gold = DbUserCurrency::Get(0).Gold.Value();
    const int32_t second = DbUserAccessory::Get(2).Count.Value();
    for (const Platform::MailAttachment& unknown :
         {Platform::MailAttachment{"Weapon", 9999, 1}, {"Skill", -1, 1}, {"Pet", 1, 1}, {"Weapon", 1LL << 40, 1},
          {"Accessory", (1LL << 32) + 2, 1}, {"Accessory", -(1LL << 32) + 2, 1}})
        EXPECT_NO_THROW(MailController::Grant(unknown)) << unknown.Kind << " " << unknown.Id;
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), gold);
    EXPECT_EQ(DbUserAccessory::Get(2).Count.Value(), second) << "an id past 32 bits wrapped onto accessory 2";
}

} // namespace
