#include "Automation/ScreenCommands.h"

#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"

#include "engine/Core/SceneManager.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers = {
        {"UI_Setting", [] { Manager::UI().ShowPopupUI<UI_Setting>(); }},
        {"UI_Quit", [] { Manager::UI().ShowPopupUI<UI_Quit>(); }},
        {"UI_StageClear", [] { Manager::UI().ShowPopupUI<UI_StageClear>()->Set({}); }},
        {"UI_StageFailed", [] { Manager::UI().ShowPopupUI<UI_StageFailed>(); }},
        {"UI_Toast", [] { Manager::UI().ShowSingleUI<UI_Toast>(); }},
    };
    return openers;
}

std::string Known() {
    std::string names;
    for (const auto& [name, open] : Openers()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

} // namespace

void ScreenCommands::AddTo(ScriptCommandSet& set) {
    set.Add(
        "open",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 1) return "usage: open SCREEN";
            if (!Openers().contains(args[0])) return "unknown screen '" + args[0] + "' (known: " + Known() + ")";
            return {};
        },
        [](const ScriptCommand& c) {
            // The screens belong to the field: the login scene has no stack to open them on.
            if (Engine::SceneManager::ActiveSceneName() != "Field")
                throw std::runtime_error("open " + c.args[0] + ": screens open in the field scene only");
            Openers().at(c.args[0])();
            // The screen starts (and sets itself up) in the next frame.
            return ScriptStep::Frames(1);
        });
}
