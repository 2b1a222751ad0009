#include "game/NewPlayerFixture.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Base.h"
#include "UIs/PopupOpeners.h"

#include "engine/Core/GameObject.h"

#include <string>
#include <vector>

namespace {

class RegisteredPopupsTest : public NewPlayerTest {};

} // namespace

// Every popup a menu or a script can open by name, from its shipped template over a new player:
// each screen shown in it (the popup and the items it made) found every element it binds, with the
// right kind. A renamed element fails here rather than leaving a dead button in a player's game.
TEST_F(RegisteredPopupsTest, EveryPopupOpenedByNameBindsOnlyWhatItsTemplateHas) {
    const std::vector<std::string> names = PopupOpeners::Names();
    ASSERT_GE(names.size(), 8u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        UI_Popup* popup = PopupOpeners::Show(name);
        ASSERT_NE(popup, nullptr);
        Frames(2);
        ASSERT_EQ(Manager::UI().TopPopup(), popup);
        EXPECT_EQ(popup->Owner()->Name(), name);
        for (UI_Base* ui : popup->Owner()->GetComponentsInChildren<UI_Base>(false)) {
            SCOPED_TRACE(ui->Owner()->Name());
            EXPECT_TRUE(ui->Initialized());
            EXPECT_EQ(ui->MissingBindings(), std::vector<std::string>{});
        }
        Manager::UI().CloseAllPopupUI();
        Frames(1);
        EXPECT_EQ(Manager::UI().PopupCount(), 0);
    }
}
