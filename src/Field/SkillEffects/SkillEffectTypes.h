#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

class SkillEffect;

// The effect classes by template name: a skill's effect template is named after the class that
// drives it ("Skill_Meteor" ...), and the class is attached by code to the copy.
class SkillEffectTypes {
public:
    // The copy's effect component (attached if missing); null for a name no class carries.
    static SkillEffect* Attach(Engine::GameObject* obj, std::string_view name);
    static bool Known(std::string_view name);
};
