#include "game/ShippedResourcesFixture.h"

#include "Controller/ControllerRegistry.h"
#include "Controller/Ports/UIReward.h"
#include "Controller/SettingController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Base.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Etc/UI_Fade.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/Etc/UI_ServiceOverlay.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Idle/UI_EnergySave.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"
#include "UIs/Stage/UI_StageRewardItem.h"
#include "UIs/Utils/RepeatingScale.h"
#include "UIs/Utils/TextLanguageIdSetter.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class SmallScreensTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        DbLanguage::SetFileNameByLanguage(Define::Language::English);
        StaticTables::LoadAll();
        DbUserSetting::Set();
        // The HUD's screens show the player's records from their set-up on.
        PlayerData::LoadNewPlayer();
        SettingController::I().Init();
    }
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    // A tap on a bound element, as the event system delivers it.
    static void Tap(Engine::GameObject* root, const char* path) {
        Engine::Transform* t = root->GetTransform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        auto* handler = t->Owner()->GetComponent<UI_EventHandler>();
        ASSERT_NE(handler, nullptr) << path << " takes no taps";
        UIPointerEvent e{};
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
    }
    static Engine::GameObject* Child(Engine::GameObject* root, const char* path) {
        Engine::Transform* t = root->GetTransform()->Find(path);
        return t ? t->Owner() : nullptr;
    }
    void Seconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 60.0) Frames(1);
    }
};

} // namespace

// A renamed element in a template fails here, not in a player's game: every screen template is
// made and set up, and every element its screens bind by name must be there with its kind.
TEST_F(SmallScreensTest, EveryScreenTemplateHoldsWhatItsScreensBind) {
    // The folders are listed from disk, so a new template is covered without being named here. The
    // listing does not go into subfolders.
    const std::filesystem::path base = std::filesystem::path(IDLE_RPG_ASSET_DIR) / "Prefabs/UI";
    int screens = 0;
    for (const char* folder : {"Popup", "Scene", "SubItem", "WorldSpace"}) {
        if (!std::filesystem::exists(base / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(base / folder)) {
            if (entry.path().extension() != ".json") continue;
            // The load path is rebuilt without the extension: a file Popup/UI_Quit.json would be
            // loaded as "Prefabs/UI/Popup/UI_Quit".
            const std::string path = std::string("Prefabs/UI/") + folder + "/" + entry.path().stem().string();
            // Adds the template's path to failures inside this pass of the loop, including those
            // whose own message does not name it.
            SCOPED_TRACE(path);
            auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
            ASSERT_NE(prefab, nullptr);
            EXPECT_TRUE(prefab->UnknownComponentTypes().empty());
            Engine::GameObject* copy = prefab->Instantiate(&Manager::UI().Root());
            // One template can hold several UI_Base components, and each is set up and checked by
            // itself. The counter therefore counts components, not files.
            for (UI_Base* ui : copy->GetComponentsInChildren<UI_Base>(true)) {
                ++screens;
                EXPECT_NO_THROW(ui->EnsureInit());
                // Comparing with an empty list, rather than testing empty(), makes a failure print
                // the names that were not found.
                EXPECT_EQ(ui->MissingBindings(), std::vector<std::string>{}) << copy->Name();
            }
            // The copy is destroyed and a frame run before the next template is made, so the
            // copies do not pile up under the UI root.
            Engine::GameObject::Destroy(copy);
            Frames(1);
        }
    }
    // Guards against passing without testing anything: with a wrong asset path the folders would
    // be skipped and no check above would run.
    EXPECT_GE(screens, 4);
}

TEST_F(SmallScreensTest, TheStageClearTemplateHasFourCompleteRewardSlots) {
    auto* popup = Manager::UI().ShowPopupUI<UI_StageClear>();
    auto items = popup->Owner()->GetComponentsInChildren<UI_StageRewardItem>(true);
    ASSERT_EQ(items.size(), 4u);
    for (auto* item : items) {
        EXPECT_NE(Child(item->Owner(), "ItemImage")->GetComponent<Engine::Image>(), nullptr);
        EXPECT_NE(Child(item->Owner(), "CountText")->GetComponent<Engine::Text>(), nullptr);
        EXPECT_NE(Child(item->Owner(), "NameText")->GetComponent<Engine::Text>(), nullptr);
    }
}

TEST_F(SmallScreensTest, StageClearShowsOneSlotPerRewardUpToFourAndClosesAfterThreeSeconds) {
    struct Case {
        std::vector<UIReward> rewards;
        int shown;
    };
    const std::vector<Case> cases = {
        {{{CurrencyType::Gold, 1500}}, 1},
        {{{CurrencyType::Gold, 1}, {CurrencyType::Dia, 2}, {CurrencyType::AwakeningStone, 3}}, 3},
        {{{CurrencyType::Gold, 1},
          {CurrencyType::Dia, 2},
          {CurrencyType::AwakeningStone, 3},
          {CurrencyType::SkillGrowthStone, 4},
          {CurrencyType::WeaponGrowthStone, 5}},
         4},
    };
    for (const Case& c : cases) {
        auto* popup = Manager::UI().ShowPopupUI<UI_StageClear>();
        popup->Set(c.rewards);
        EXPECT_EQ(popup->ShownSlots(), c.shown);
        auto items = popup->Owner()->GetComponentsInChildren<UI_StageRewardItem>(true);
        EXPECT_EQ(Child(items[0]->Owner(), "CountText")->GetComponent<Engine::Text>()->GetText(),
                  "X " + NumberFormat::Count(c.rewards[0].Count));
        Engine::Ref<UI_StageClear> ref(popup);
        Seconds(2.9);
        EXPECT_TRUE(ref) << "still up just before 3 s";
        Seconds(0.2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(Manager::UI().PopupCount(), 0);
    }
    EXPECT_EQ(UI_StageRewardItem::CountText(1500), "X 1,500");
}

TEST_F(SmallScreensTest, StageFailedFadesOutAndClosesAndStartsOpaqueWhenOpenedAgain) {
    // The second round catches an alpha left over from the first: a popup opened again must be
    // back at 1.
    for (int round = 0; round < 2; ++round) {
        auto* popup = Manager::UI().ShowPopupUI<UI_StageFailed>();
        Engine::Ref<UI_StageFailed> ref(popup);
        Frames(1);
        EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
        Seconds(0.45);
        EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f) << "held for half a second";
        // About 1.27 s have now passed, counting the first frame. That is between the half-second
        // hold and the end at 2 s, so the alpha must be partway down; the wide range leaves the
        // exact curve open.
        Seconds(0.8);
        EXPECT_LT(popup->Alpha(), 0.8f);
        EXPECT_GT(popup->Alpha(), 0.2f);
        Seconds(0.9);
        EXPECT_FALSE(ref) << "gone 2 s after it appeared";
    }
}

TEST_F(SmallScreensTest, QuitNoAndCloseOnlyClose) {
    for (const char* button : {"Panel/NoButton", "Panel/CloseButton"}) {
        auto* quit = Manager::UI().ShowPopupUI<UI_Quit>();
        Frames(1);
        Tap(quit->Owner(), button);
        // Read straight after the tap with no frame between, so the click itself must take the
        // popup off the stack.
        EXPECT_EQ(Manager::UI().PopupCount(), 0) << button;
        Frames(1);
    }
}

TEST_F(SmallScreensTest, SettingsTogglesFollowAndSetTheSoundVolumes) {
    auto* setting = Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(2);
    auto* bgm = setting->Get<Engine::Toggle>(UI_Setting::Toggles::BGMToggle);
    ASSERT_NE(bgm, nullptr);
    // Off stores volume 0 and on stores volume 1, and the setting is read back at once, without a
    // frame in between.
    bgm->SetIsOn(false);
    EXPECT_FLOAT_EQ(SettingController::Data().BGMSound.Value(), 0.0f);
    Manager::UI().ClosePopupUI();
    Frames(1);
    // Reopening gives a new pointer to work with; the toggle fetched before the close must not be
    // used again. The SFX check below shows that turning the music off left the other toggle
    // alone.
    setting = Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(2);
    EXPECT_FALSE(setting->Get<Engine::Toggle>(UI_Setting::Toggles::BGMToggle)->IsOn()) << "stays off when reopened";
    EXPECT_TRUE(setting->Get<Engine::Toggle>(UI_Setting::Toggles::SFXToggle)->IsOn());
    setting->Get<Engine::Toggle>(UI_Setting::Toggles::BGMToggle)->SetIsOn(true);
    EXPECT_FLOAT_EQ(SettingController::Data().BGMSound.Value(), 1.0f);
}

TEST_F(SmallScreensTest, TheAutoEnergySaveToggleFollowsAndSetsTheSetting) {
    // Set before the popup opens, so the toggle has to read the setting during its own set-up.
    SettingController::I().SetAutoEnergySave(false);
    auto* setting = Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(2);
    auto* toggle = setting->Get<Engine::Toggle>(UI_Setting::Toggles::AutoEnergySaveToggle);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn()) << "shows the setting, not the template's default";
    toggle->SetIsOn(true);
    EXPECT_TRUE(SettingController::Data().IsAutoEnergySave.Value());
    // The fallback of -1 tells a value that was never saved apart from a saved 0 or 1.
    EXPECT_EQ(Engine::Prefs::GetInt("IsAutoEnergySave", -1), 1);
    Manager::UI().ClosePopupUI();
    Frames(1);

    setting = Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(2);
    toggle = setting->Get<Engine::Toggle>(UI_Setting::Toggles::AutoEnergySaveToggle);
    EXPECT_TRUE(toggle->IsOn()) << "stays on when reopened";
    // Changed through the controller while the popup is open, so the toggle has to pick up the
    // change by itself within the next frame.
    SettingController::I().SetAutoEnergySave(false);
    Frames(1);
    EXPECT_FALSE(toggle->IsOn()) << "follows a change made elsewhere";
    EXPECT_EQ(Engine::Prefs::GetInt("IsAutoEnergySave", -1), 0);
    auto* label = Child(setting->Owner(), "Panel/AutoEnergySaveRow/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), "Auto energy save");
}

TEST_F(SmallScreensTest, TheSaveButtonWorksOncePerTenSeconds) {
    auto* setting = Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(2);
    Engine::GameObject* block = setting->Get<Engine::GameObject>(UI_Setting::Objects::SaveBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->ActiveSelf());
    Tap(setting->Owner(), "Panel/SaveButton");
    EXPECT_FALSE(setting->CanSave());
    EXPECT_TRUE(block->ActiveSelf());
    // The second tap comes at about 9.5 s and the last checks at about 10.2 s. If that tap
    // restarted the wait, the button would stay blocked until about 19.5 s and those checks would
    // fail.
    Seconds(9.5);
    Tap(setting->Owner(), "Panel/SaveButton");
    EXPECT_TRUE(block->ActiveSelf()) << "a second press within 10 s does nothing";
    Seconds(0.7);
    EXPECT_TRUE(setting->CanSave());
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(SmallScreensTest, TheToastStandsInFrontAndRemovesItselfAfterOneAndAHalfSeconds) {
    auto* toast = Manager::UI().ShowSingleUI<UI_Toast>();
    Frames(1);
    // In front of the fade, the energy-save screen and the service overlays.
    for (int other : {UI_Fade::SortingOrder, UI_EnergySave::SortingOrder, UI_ServiceOverlay::SortingOrder})
        EXPECT_GT(toast->Owner()->GetComponent<Engine::Canvas>()->SortingOrder(), other);
    EXPECT_FALSE(toast->Owner()->GetComponent<Engine::Canvas>()->Raycast());
    Engine::Ref<UI_Toast> ref(toast);
    Seconds(1.0);
    EXPECT_EQ(Manager::UI().ShowSingleUI<UI_Toast>(), toast) << "shown again while up: the same toast";
    Seconds(0.6);
    EXPECT_FALSE(ref) << "its first timer still ran out";
    auto* again = Manager::UI().ShowSingleUI<UI_Toast>();
    EXPECT_NE(again, nullptr);
    Frames(1);
    EXPECT_EQ(again->Owner()->GetComponent<Engine::Canvas>()->SortingOrder(), UI_Toast::SortingOrder);
}

TEST_F(SmallScreensTest, TextsTakeTheLanguagesStyleOfTheKindTheirStyleNames) {
    ASSERT_NE(Manager::NormalFont(), nullptr);
    struct Case {
        const char* styleName;
        std::shared_ptr<const Engine::TextStyle> expected;
    };
    const std::vector<Case> cases = {
        {"Fonts/Shadow_Korean", Manager::ShadowFont()},
        {"ThinOutline", Manager::ThinFont()},
        {"Caption", Manager::CaptionFont()},
        {"Outline", Manager::OutlineFont()},
        {"Shadow", Manager::ShadowFont()},
        {"Bold", Manager::NormalFont()},
        {"", Manager::NormalFont()},
    };
    Engine::GameObject* root = Engine::GameObject::Create("Styled");
    std::vector<Engine::Text*> texts;
    for (const Case& c : cases) {
        Engine::GameObject* go = Engine::GameObject::Create(c.styleName, root);
        go->SetActive(false); // hidden texts are dressed too
        texts.push_back(go->AddComponent<Engine::Text>());
        texts.back()->StyleName = c.styleName;
    }
    UI_Base::ApplyTextStyles(root);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(texts[i]->Style(), cases[i].expected) << cases[i].styleName;
        EXPECT_EQ(texts[i]->GetFont(), std::const_pointer_cast<Engine::Font>(Manager::Font()));
    }
}

TEST_F(SmallScreensTest, ALanguageIdSetterShowsItsTextAndNamesAMissingId) {
    Engine::GameObject* go = Engine::GameObject::Create("Label");
    auto* text = go->AddComponent<Engine::Text>();
    auto* setter = go->AddComponent<TextLanguageIdSetter>();
    setter->id = 20042;
    Frames(1);
    EXPECT_EQ(text->GetText(), DbLanguage::Get(20042).Value);
    EXPECT_FALSE(text->GetText().empty());
    setter->id = 999999;
    // The text is replaced first, so the last check can tell whether a failed Apply leaves the
    // label untouched or writes over it.
    text->SetText("kept");
    EXPECT_FALSE(setter->Apply());
    EXPECT_EQ(text->GetText(), "kept");
}

TEST_F(SmallScreensTest, ABadgePulsesWhileShownAndSettlesWhenHidden) {
    Engine::GameObject* badge = Engine::GameObject::Create("Badge");
    badge->AddComponent<RepeatingScale>();
    // Keeps the peak over 60 frames, since the scale at any single frame depends on where the
    // pulse is. The peak must show a visible swell yet stay within 1 + Amount, with a little room
    // for float rounding.
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        largest = std::max(largest, badge->GetTransform()->LocalScale().X);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_LE(largest, 1.0f + RepeatingScale::Amount + 1e-4f);
    // No frame runs before the scale is read, so hiding the badge must itself put the scale back
    // to 1.
    badge->SetActive(false);
    EXPECT_FLOAT_EQ(badge->GetTransform()->LocalScale().X, 1.0f);
}

TEST_F(SmallScreensTest, TheFadeTurnsBlackInHalfASecondAndBackThenRemovesItself) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Fade");
    ASSERT_NE(prefab, nullptr);
    auto* fade = prefab->Instantiate(nullptr)->GetComponent<UI_Fade>();
    ASSERT_NE(fade, nullptr);
    int finished = 0;
    // The callback counts its calls, so the checks show both that it has not run halfway through
    // and that it ran exactly once by the end.
    fade->FadeIn([&finished] { ++finished; });
    auto* canvas = fade->Owner()->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), UI_Fade::SortingOrder);
    EXPECT_TRUE(canvas->OverrideSorting());
    auto* image = fade->Owner()->GetComponent<Engine::Image>();
    EXPECT_FALSE(image->RaycastTarget) << "touches go through the overlay";
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Seconds(0.25);
    // At 0.25 s of a 0.5 s fade the alpha should be 0.5. One frame moves it by about 0.033, so the
    // 0.05 margin allows for one frame of drift.
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_EQ(image->GetColor().R, 0.0f) << "black";
    EXPECT_EQ(finished, 1);

    Engine::Ref<UI_Fade> alive(fade);
    fade->FadeOut();
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f) << "out starts from black";
    Seconds(0.25);
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.05f);
    Seconds(0.35);
    EXPECT_EQ(alive.Get(), nullptr) << "gone once clear";
}

// A result popup closing itself on its timer must not take the screen the player opened over it.
TEST_F(SmallScreensTest, ResultPopupsCloseThemselvesNotTheScreenOpenedOverThem) {
    auto* clear = Manager::UI().ShowPopupUI<UI_StageClear>();
    // An empty reward list is accepted, and the popup still closes on its timer.
    clear->Set({});
    Manager::UI().ShowPopupUI<UI_StageFailed>();
    Frames(1);
    Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(1);
    // Outlasts both result popups, which close after about 2 s and 3 s while the settings screen
    // is on top. Closing whatever is topmost, instead of themselves, would remove UI_Setting and
    // leave a result popup in the list.
    Seconds(3.5);
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Setting"});
    Manager::UI().ClosePopupUI();
    EXPECT_EQ(Manager::UI().PopupCount(), 0);
}
