#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;

// One state of a controller: a clip played at a speed.
struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Clip;
    float Speed = 1.0f;
    // A float parameter the speed is multiplied by ("AttackSpeed"); empty: none.
    std::string SpeedParameter;
    int SpeedParameterIndex = -1; // into AnimatorController::Parameters, resolved when read
    // For a clip that does not loop: the state entered when it ends ("" stays on its last frame).
    std::string Next;
    int NextIndex = -1;
};

// A float parameter and its starting value.
struct AnimatorParameter {
    std::string Name;
    float Default = 0.0f;
};

// The states an Animator (or a SkeletonAnimation, which calls them animations) can play, read
// from JSON ("Animations/Hero/Hero.json", format in docs/ANIMATION.md). Immutable once read.
class AnimatorController {
public:
    std::vector<AnimatorState> States;
    std::vector<AnimatorParameter> Parameters;
    int DefaultState = 0; // index into States; the first state unless "default" names another

    // Index of the state or parameter, -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    static std::shared_ptr<AnimatorController> LoadFromStore(const std::string& path);
    // Clip names without '/' are looked up beside the controller (folder of fileName's path
    // in the store, given as storeFolder). Throws ResourceError naming the file and the field.
    static std::shared_ptr<AnimatorController> Parse(const std::string& json, const std::string& fileName,
                                                     const std::string& storeFolder);
};

} // namespace Engine
