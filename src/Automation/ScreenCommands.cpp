/*
 * Registers the script command that opens a screen, choosing between a table of screens kept here
 * and the further names that PopupOpeners knows. Each table entry pairs an argument check with the
 * action that later opens the screen. Both phases look in the table first, so a name present in
 * both places is checked and opened by its table entry.
 */
#include "Automation/ScreenCommands.h"

#include "Controller/Ports/UIReward.h"
#include "Data/Enums/CurrencyType.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"

#include "engine/Core/SceneManager.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// "Gold 1500 Dia 35" after the clear popup's name: what it shows as paid.
std::string CheckRewards(const Args& args) {
    // args[0] is the screen's name, so what follows must pair up: "UI_StageClear Gold 1500 Dia 35"
    // has 5 entries and 5 - 1 = 4 is even, while leaving out the 35 gives 3 and the usage text.
    // The name alone passes and means no rewards.
    if ((args.size() - 1) % 2 != 0) return "usage: open UI_StageClear [CURRENCY COUNT]...";
    for (size_t i = 1; i < args.size(); i += 2) {
        if (!EnumTryParse<CurrencyType>(args[i])) return "unknown currency '" + args[i] + "'";
        if (!ScriptCommandSet::NonNegativeInteger(args[i + 1])) return "'" + args[i + 1] + "' is not a whole number";
    }
    return {};
}

// Dereferences the parsed counts untested because CheckRewards has accepted the same arguments.
// Pairs keep their order, and a currency named twice gives two rewards.
std::vector<UIReward> Rewards(const Args& args) {
    std::vector<UIReward> rewards;
    for (size_t i = 1; i + 1 < args.size(); i += 2)
        rewards.push_back({EnumParse<CurrencyType>(args[i]),
                           static_cast<int64_t>(*ScriptCommandSet::NonNegativeInteger(args[i + 1]))});
    return rewards;
}

// Reads args[0], so it must not be called with an empty list; the command's check returns before
// that can happen.
std::string NoMore(const Args& args) { return args.size() == 1 ? "" : "usage: open " + args[0]; }

struct Opener {
    std::function<std::string(const Args&)> Check;
    std::function<void(const Args&)> Open;
};

const std::map<std::string, Opener>& Openers() {
    // Built on the first call, so it does not depend on the order of static initialisation.
    // Manager::UI() is reached only when an opener runs.
    static const std::map<std::string, Opener> openers = {
        {"UI_Setting", {NoMore, [](const Args&) { Manager::UI().ShowPopupUI<UI_Setting>(); }}},
        {"UI_Quit", {NoMore, [](const Args&) { Manager::UI().ShowPopupUI<UI_Quit>(); }}},
        {"UI_StageClear",
         {CheckRewards, [](const Args& a) { Manager::UI().ShowPopupUI<UI_StageClear>()->Set(Rewards(a)); }}},
        {"UI_StageFailed", {NoMore, [](const Args&) { Manager::UI().ShowPopupUI<UI_StageFailed>(); }}},
        {"UI_Toast", {NoMore, [](const Args&) { Manager::UI().ShowSingleUI<UI_Toast>(); }}},
    };
    return openers;
}

std::string Known() {
    std::string names;
    for (const auto& [name, open] : Openers()) names += (names.empty() ? "" : ", ") + name;
    // No empty test is needed here: the table above has entries, so names already holds text.
    for (const auto& name : PopupOpeners::Names()) names += ", " + name;
    return names;
}

} // namespace

void ScreenCommands::AddTo(ScriptCommandSet& set) {
    set.Add(
        "open",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.empty()) return "usage: open SCREEN";
            auto it = Openers().find(args[0]);
            // Screens known only to PopupOpeners take no arguments after their name.
            if (it == Openers().end() && PopupOpeners::Has(args[0])) return NoMore(args);
            if (it == Openers().end()) return "unknown screen '" + args[0] + "' (known: " + Known() + ")";
            return it->second.Check(args);
        },
        [](const ScriptCommand& c) {
            // The screens belong to the field: the login scene has no stack to open them on.
            if (Engine::SceneManager::ActiveSceneName() != "Field")
                throw std::runtime_error("open " + c.args[0] + ": screens open in the field scene only");
            // The check has already refused unknown names, so one that is not in the table belongs
            // to PopupOpeners.
            if (auto it = Openers().find(c.args[0]); it != Openers().end())
                it->second.Open(c.args);
            else
                PopupOpeners::Show(c.args[0]);
            // The screen starts (and sets itself up) in the next frame.
            return ScriptStep::Frames(1);
        });
}
