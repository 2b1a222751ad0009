#include "Automation/GameCommands.h"

#include "Automation/GameStateReport.h"
#include "Automation/ScreenCommands.h"
#include "Automation/ScriptOutput.h"
#include "Automation/ServiceCommands.h"

#include "Data/Enums/EnumTraits.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Manager.h"
#include "UIBases/UI_EventHandler.h"

#include "engine/App/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/PointerGestures.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The checker outlives this call, so it captures its own copy of usage. An empty result means the
// argument is accepted.
ScriptCommandSet::Checker NumberArg(const std::string& usage, bool integer) {
    return [usage, integer](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "usage: " + usage;
        bool ok = integer ? ScriptCommandSet::NonNegativeInteger(args[0]).has_value()
                          : ScriptCommandSet::NonNegativeNumber(args[0]).has_value();
        if (!ok) return "'" + args[0] + "' is not a non-negative " + (integer ? "integer" : "number");
        return {};
    };
}

// JSON to FILE, or to standard output without one.
void WriteJson(const std::vector<std::string>& args, const std::string& json, const char* what) {
    if (args.empty()) {
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fputc('\n', stdout);
        // Flushing brings a write error out now, while the command can still report it. ferror
        // also catches a failure of the two writes above that the flush itself does not repeat.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::string reason = std::strerror(errno);
            // The error flag stays set until it is cleared, and would make the next output to
            // standard output look failed as well. The reason is saved first, since later calls
            // may change errno.
            std::clearerr(stdout);
            throw std::runtime_error(std::string("cannot write the ") + what + " to standard output: " + reason);
        }
        return;
    }
    ScriptOutput::Write(args[0], json + '\n');
}

void WriteState(const std::vector<std::string>& args) { WriteJson(args, GameStateReport::Build(), "state"); }

const char* const ExpectUsage = "expect JSON-POINTER OP VALUE (OP: == != < <= > >= contains)";

bool KnownOperator(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "contains";
}

// VALUE is JSON when it reads as JSON, otherwise a plain string.
nlohmann::json ExpectedValue(const std::string& text) {
    // With exceptions off, text that is not JSON comes back as a discarded value. So 5 becomes a
    // number, true a boolean and Idle a string. The script reader strips the quotes around a whole
    // word, so "5" in a script arrives here as the number 5.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(text) : parsed;
}

std::string CheckExpect(const std::vector<std::string>& args) {
    if (args.size() != 3) return std::string("usage: ") + ExpectUsage;
    if (args[0].empty() || args[0][0] != '/') return "'" + args[0] + "' is not a JSON pointer (it starts with /)";
    try {
        nlohmann::json::json_pointer pointer(args[0]);
    } catch (const nlohmann::json::exception&) {
        return "'" + args[0] + "' is not a JSON pointer";
    }
    if (!KnownOperator(args[1])) return "unknown operator '" + args[1] + "'";
    // A value that is neither JSON nor UTF-8 text could never be shown in a failed check.
    try {
        (void)ExpectedValue(args[2]).dump();
    } catch (const nlohmann::json::exception&) {
        return "the value to expect is not UTF-8 text";
    }
    return {};
}

bool Compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    // What contains means depends on the actual value: a substring of a string, an equal element
    // of an array, or a key of an object. Other pairings are false, not an error.
    if (op == "contains") {
        if (actual.is_string() && expected.is_string())
            return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
        if (actual.is_array()) return std::find(actual.begin(), actual.end(), expected) != actual.end();
        if (actual.is_object() && expected.is_string()) return actual.contains(expected.get<std::string>());
        return false;
    }
    // Ordering works on numbers alone. Checking here gives a message with the operator and both
    // values instead of the JSON library's type error.
    if (!actual.is_number() || !expected.is_number())
        throw std::runtime_error("operator " + op + " needs numbers, got " + actual.dump() + " and " + expected.dump());
    // Both sides are compared as double, so integers beyond 2^53 may lose their last digits here;
    // == and != above compare the JSON values themselves.
    double a = actual.get<double>(), b = expected.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    // Only >= is left, since CheckExpect lets no unknown operator through.
    return a >= b;
}

void RunExpect(const std::vector<std::string>& args) {
    auto state = nlohmann::json::parse(GameStateReport::Build());
    nlohmann::json::json_pointer pointer(args[0]);
    // A missing value gets its own message before at() would throw the library's. A null value
    // counts as existing, so "== null" can be tested.
    if (!state.contains(pointer))
        throw std::runtime_error("expected " + args[0] + " to exist, but the state has no such value");
    const auto& actual = state.at(pointer);
    auto expected = ExpectedValue(args[2]);
    if (!Compare(actual, args[1], expected))
        throw std::runtime_error("expected " + args[0] + " " + args[1] + " " + expected.dump() + ", but it is " +
                                 actual.dump());
}

// An element of the UI tree is tapped through the input and the event system (hit test, press,
// release, click), so whatever covers it takes the tap as it would a finger's; other handlers
// (screens not yet on the UI tree) hear the three notifications directly.
bool TapThroughUI(const std::string& name) {
    Engine::GameObject* element = Engine::UIQuery::Find(name);
    auto at = element ? Engine::UIQuery::ScreenCenter(element) : std::nullopt;
    // False means that the name has no element or no place on the screen; Tap then tries the event
    // handlers.
    if (!at) return false;
    Engine::PointerGestures::Tap(*at);
    return true;
}

// The centre of a UI element of the active tree, in reference pixels.
Engine::Vec2 ElementCentre(const std::string& name) {
    Engine::GameObject* element = Engine::UIQuery::Find(name);
    auto at = element ? Engine::UIQuery::ScreenCenter(element) : std::nullopt;
    // Throws where TapThroughUI returns false, because hold has no other way to reach the element.
    if (!at) throw std::runtime_error("no active UI element named '" + name + "'");
    return *at;
}

// Every argument from `from` on a non-negative number.
std::string Numbers(const std::vector<std::string>& args, size_t from) {
    // Lets a command skip leading arguments that are not numbers: hold starts at 1, after its
    // NAME, and drag at 0. The first bad argument is the one reported.
    for (size_t i = from; i < args.size(); ++i)
        if (!ScriptCommandSet::NonNegativeNumber(args[i])) return "'" + args[i] + "' is not a non-negative number";
    return {};
}

// The UI tree comes first, and the handlers are searched only when it has no place to tap. Of
// several active handlers that match the name, the first one found takes the tap.
void Tap(const std::string& name) {
    if (TapThroughUI(name)) return;
    for (auto* handler : Engine::GameObject::FindObjectsOfType<UI_EventHandler>()) {
        if (!handler->IsActiveAndEnabled() || !handler->Owner()->MatchesPath(name)) continue;
        // The event carries the pointer's present position, not the handler's, as no gesture moves
        // the pointer on this path.
        UIPointerEvent e{Engine::Input::PointerPosition()};
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
        return;
    }
    throw std::runtime_error("no active UI element named '" + name + "' takes taps");
}

} // namespace

ScriptCommandSet GameCommands::Create() {
    ScriptCommandSet set;
    set.Add("wait", NumberArg("wait SECONDS", false), [](const ScriptCommand& c) {
        return ScriptStep::Seconds(*ScriptCommandSet::NonNegativeNumber(c.args[0]));
    });
    set.Add("frames", NumberArg("frames N", true), [](const ScriptCommand& c) {
        return ScriptStep::Frames(*ScriptCommandSet::NonNegativeInteger(c.args[0]));
    });
    set.Add(
        "key",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 1) return "usage: key back";
            if (args[0] != "back") return "unknown key '" + args[0] + "' (known: back)";
            return {};
        },
        [](const ScriptCommand&) {
            Engine::Input::InjectBackKey();
            // The key is seen at the next input poll, so let one frame pass.
            return ScriptStep::Frames(1);
        });
    set.Add(
        "window",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 1 || (args[0] != "hide" && args[0] != "show")) return "usage: window hide|show";
            return {};
        },
        [](const ScriptCommand& c) {
            // As minimising and restoring the window: nothing is drawn or presented while hidden,
            // the game plays on.
            auto* app = Engine::Application::Current();
            // Whether there is a window is known only when the command runs, so this test cannot
            // be in the checker.
            if (!app || !app->Initialized()) throw std::runtime_error("there is no window yet");
            app->GetBackend().SetVisible(c.args[0] == "show");
            return ScriptStep::Next();
        });
    set.Add("tap", ScriptCommandSet::Exactly(1, "tap NAME"), [](const ScriptCommand& c) {
        Tap(c.args[0]);
        // Down in the next frame, up and click in the one after; what the tap starts is seen
        // from the frame after that.
        return ScriptStep::Frames(3);
    });
    set.Add(
        "hold",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 2) return "usage: hold NAME SECONDS";
            // Only SECONDS is checked here; NAME is looked up when the command runs, as the
            // element may appear only after earlier commands.
            return Numbers(args, 1);
        },
        [](const ScriptCommand& c) {
            // The script waits for the hold plus 3/60 s, which is three frames at 60 per second: a
            // hold of 0.5 s waits 0.55 s.
            double seconds = *ScriptCommandSet::NonNegativeNumber(c.args[1]);
            // The gesture gets a point, not the element, so it does not follow an element that
            // moves during the hold.
            Engine::PointerGestures::Hold(ElementCentre(c.args[0]), static_cast<float>(seconds));
            // The release is seen a frame after the hold ends.
            return ScriptStep::Seconds(seconds + 3.0 / 60.0);
        });
    set.Add(
        "drag",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 5) return "usage: drag X1 Y1 X2 Y2 SECONDS";
            return Numbers(args, 0);
        },
        [](const ScriptCommand& c) {
            auto n = [&c](int i) { return static_cast<float>(*ScriptCommandSet::NonNegativeNumber(c.args[i])); };
            // "drag 0 0 100 50 1" goes from (0, 0) to (100, 50) in one second, and the script goes
            // on after 1.05 s, with the same three spare frames as hold.
            Engine::PointerGestures::Drag({n(0), n(1)}, {n(2), n(3)}, n(4));
            return ScriptStep::Seconds(n(4) + 3.0 / 60.0);
        });
    set.Add(
        "select",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 2) return "usage: select DROPDOWN INDEX";
            // Only the form of the index can be judged here; its upper limit depends on the
            // drop-down found at run time.
            if (!ScriptCommandSet::NonNegativeInteger(args[1])) return "'" + args[1] + "' is not an option index";
            return {};
        },
        [](const ScriptCommand& c) {
            Engine::GameObject* element = Engine::UIQuery::Find(c.args[0]);
            auto* dropdown = element ? element->GetComponent<Engine::Dropdown>() : nullptr;
            if (!dropdown) throw std::runtime_error("no active drop-down named '" + c.args[0] + "'");
            long long index = *ScriptCommandSet::NonNegativeInteger(c.args[1]);
            // Compared before the cast to int, so a huge index is refused instead of being cut
            // down to one that seems to fit. Indexes start at 0: with 3 options, 2 is the last.
            if (index >= static_cast<long long>(dropdown->Options.size()))
                throw std::runtime_error("'" + c.args[0] + "' has " + std::to_string(dropdown->Options.size()) +
                                         " options, no option " + c.args[1]);
            // As the player's choice in the open list: the drop-down tells its listeners.
            dropdown->SetValue(static_cast<int>(index));
            return ScriptStep::Frames(1);
        });
    set.Add("ui", ScriptCommandSet::Between(0, 1, "ui [FILE]"), [](const ScriptCommand& c) {
        WriteJson(c.args, Engine::UIQuery::ToJson(), "UI tree");
        return ScriptStep::Next();
    });
    set.Add(
        "sfx",
        [](const std::vector<std::string>& args) -> std::string {
            if (args.size() != 1) return "usage: sfx EFFECT";
            // A misspelt effect is found while the script is read, so no command of that script
            // has run yet.
            if (!EnumTryParse<SoundManager::EffectSound>(args[0])) return "unknown effect sound '" + args[0] + "'";
            return {};
        },
        [](const ScriptCommand& c) {
            // Plays an effect the way the game does, for checking sound by ear or in the state. The
            // sound service is reached on "@Sound" directly: the root must not be built early by a script.
            Engine::GameObject* sound = Engine::GameObject::Find("@Sound");
            SoundManager* manager = sound ? sound->GetComponent<SoundManager>() : nullptr;
            if (!manager) throw std::runtime_error("there is no sound service yet");
            manager->PlayEffect(EnumParse<SoundManager::EffectSound>(c.args[0]));
            return ScriptStep::Next();
        });
    set.Add("state", ScriptCommandSet::Between(0, 1, "state [FILE]"), [](const ScriptCommand& c) {
        WriteState(c.args);
        return ScriptStep::Next();
    });
    set.Add("expect", CheckExpect, [](const ScriptCommand& c) {
        RunExpect(c.args);
        return ScriptStep::Next();
    });
    set.Add("screenshot", ScriptCommandSet::Exactly(1, "screenshot FILE"), [](const ScriptCommand& c) {
        ScriptOutput::Screenshot(c.args[0]);
        return ScriptStep::Next();
    });
    set.Add("quit", ScriptCommandSet::Exactly(0, "quit"), [](const ScriptCommand&) { return ScriptStep::Stop(); });
    ServiceCommands::AddTo(set);
    ScreenCommands::AddTo(set);
    return set;
}
