/*
 * Reads an animator controller from JSON and looks up its states and parameters by name.
 * LoadFromStore finds the file and passes its text and store folder to Parse, which checks each
 * field and throws a ResourceError at the first bad one, so no half-built controller reaches a
 * caller. Names of parameters and states are turned into indices here, and playback follows those
 * without comparing text. The order matters: parameters come before the states that refer to them,
 * and links between states wait until the whole list exists.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

// A linear search with exact comparison; -1 means no such state. Parse also relies on that result
// to find duplicate and dangling names.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    // A missing file gives null, while a file that exists but is malformed throws from Parse.
    if (!file) return nullptr;
    std::size_t slash = path.rfind('/');
    // "Animations/Hero/Main" gives "Animations/Hero"; a path without a slash gives an empty
    // folder, and clip names are then used as written.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return Parse(TextAsset::LoadFile(*file)->Text(), file->string(), folder);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& file,
                                                              const std::string& storeFolder) {
    using nlohmann::json;
    // Always throws, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& field, const std::string& what) {
        throw ResourceError(file + ": " + field + ": " + what);
    };
    // With exceptions turned off, a syntax error comes back as a discarded value and is reported
    // in the same form as the other errors.
    auto doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fail("(document)", "must be a JSON object");
    for (const auto& [key, value] : doc.items())
        if (key != "parameters" && key != "default" && key != "states" && key != "name")
            fail(key, "is not a controller field (parameters, default, states)");
    auto controller = std::make_shared<AnimatorController>();
    if (doc.contains("parameters")) {
        const json& params = doc["parameters"];
        if (!params.is_object()) fail("parameters", "must be {\"Name\": number}");
        // The json type keeps object members sorted by key, so indices follow the names and not
        // the file: "Run" written before "Aim" still gets 1, and "Aim" 0.
        for (const auto& [name, value] : params.items()) {
            if (!value.is_number()) fail("parameters." + name, "must be a number");
            controller->Parameters.push_back({name, value.get<float>()});
        }
    }
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        fail("states", "must be a list of at least one state");
    const json& states = doc["states"];
    for (std::size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        std::string field = "states[" + std::to_string(i) + "]";
        if (!s.is_object()) fail(field, "must be an object");
        for (const auto& [key, value] : s.items())
            if (key != "name" && key != "clip" && key != "speed" && key != "speedParameter" && key != "next")
                fail(field + "." + key, "is not a state field (name, clip, speed, speedParameter, next)");
        AnimatorState state;
        // contains is tested first because operator[] on a const json object requires the key to
        // exist.
        if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
            fail(field + ".name", "must be a name");
        state.Name = s["name"].get<std::string>();
        // This state is not in the list yet, so a match is an earlier one. A second state of the
        // same name could never be reached, as FindState returns the first.
        if (controller->FindState(state.Name) >= 0) fail(field + ".name", "\"" + state.Name + "\" is named twice");
        if (!s.contains("clip") || !s["clip"].is_string() || s["clip"].get<std::string>().empty())
            fail(field + ".clip", "must be a clip path");
        std::string clip = s["clip"].get<std::string>();
        // A bare name is taken from the controller's own folder: "Attack" beside
        // "Animations/Hero/Main" becomes "Animations/Hero/Attack". A path with a slash is used as
        // it stands.
        if (clip.find('/') == std::string::npos && !storeFolder.empty()) clip = storeFolder + "/" + clip;
        try {
            state.Clip = Resources::Load<AnimationClip>(clip);
        } catch (const ResourceError& e) {
            // Puts this file and field in front of the clip's own error, so the message shows
            // which state asked for it.
            fail(field + ".clip", e.what());
        }
        // Animator dereferences Clip without a test, so a state without one must not get through.
        if (!state.Clip) fail(field + ".clip", "no clip \"" + clip + "\" in the store");
        if (s.contains("speed")) {
            if (!s["speed"].is_number() || s["speed"].get<float>() < 0) fail(field + ".speed", "must be a number >= 0");
            state.Speed = s["speed"].get<float>();
        }
        if (s.contains("speedParameter")) {
            if (!s["speedParameter"].is_string()) fail(field + ".speedParameter", "must be a parameter name");
            state.SpeedParameter = s["speedParameter"].get<std::string>();
            // Resolved once, since Advance reads the parameter by index on each step.
            state.SpeedParameterIndex = controller->FindParameter(state.SpeedParameter);
            if (state.SpeedParameterIndex < 0)
                fail(field + ".speedParameter", "\"" + state.SpeedParameter + "\" is not among the parameters");
        }
        if (s.contains("next")) {
            if (!s["next"].is_string()) fail(field + ".next", "must be a state name");
            // Only the name is kept for now; it may refer to a state further down the list, or to
            // this one.
            state.Next = s["next"].get<std::string>();
        }
        controller->States.push_back(std::move(state));
    }
    for (std::size_t i = 0; i < controller->States.size(); ++i) {
        auto& state = controller->States[i];
        if (state.Next.empty()) continue;
        // If "Attack" at 0 names "Idle" at 1, the index can be found only now that both are in the
        // list.
        state.NextIndex = controller->FindState(state.Next);
        if (state.NextIndex < 0)
            fail("states[" + std::to_string(i) + "].next", "\"" + state.Next + "\" is not a state");
    }
    if (doc.contains("default")) {
        if (!doc["default"].is_string()) fail("default", "must be a state name");
        // Without this field DefaultState keeps its initial value. An unknown name stores -1 for a
        // moment, but the check below throws before the controller is returned.
        controller->DefaultState = controller->FindState(doc["default"].get<std::string>());
        if (controller->DefaultState < 0)
            fail("default", "\"" + doc["default"].get<std::string>() + "\" is not a state");
    }
    return controller;
}

} // namespace Engine
