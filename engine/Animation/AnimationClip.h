#pragma once

#include "engine/Core/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Sprite;

// What a curve of a clip writes on its part (a child transform or its SpriteRenderer).
enum class AnimatedProperty : std::uint8_t {
    Position, // local x, y (z is kept)
    Rotation, // local degrees about z
    Scale,    // local x, y (z is kept)
    Color,    // the part's SpriteRenderer colour, r g b a
    Alpha,    // only the alpha of that colour
    Sprite,   // the part's SpriteRenderer sprite (steps, never blends)
    Active,   // the part's own active flag (steps)
};

// How a curve moves between two keys.
enum class Interpolation : std::uint8_t {
    Linear,
    Step,   // holds a key's value until the next key
    Smooth, // eases in and out between keys
};

// One key: a time in seconds from the clip's start and a value. Floats hold up to four channels
// (position and scale x y, colour r g b a, rotation or alpha in [0]); sprite keys hold the
// sprite (null: none); active keys hold 1 or 0 in [0].
struct AnimationKey {
    float Time = 0;
    float Value[4] = {0, 0, 0, 0};
    std::shared_ptr<const Sprite> SpriteValue;
};

// The keys of one property of one part. Keys are sorted by time; before the first key the
// first value holds, after the last the last one.
struct AnimationCurve {
    std::string Path; // part relative to the animated object: "" itself, "Body/ArmR" a descendant
    AnimatedProperty Property = AnimatedProperty::Position;
    Interpolation Interp = Interpolation::Linear;
    std::vector<AnimationKey> Keys;
};

// A named moment of a clip: the animator calls the handlers registered under Name (see
// AnimationEvents) on the components of its own object when the playhead passes Time.
struct AnimationEventKey {
    float Time = 0;
    std::string Name;
    int Id = 0; // AnimationEvents::Id(Name), resolved when the clip is read
};

// Keyframed motion of a part rig, stored as JSON ("Animations/Hero/Attack.json"; the format is in
// docs/ANIMATION.md). Immutable once read; shared by every animator that plays it.
class AnimationClip {
public:
    std::string Name;
    float Length = 1.0f; // seconds, > 0
    bool Loop = false;
    std::vector<AnimationCurve> Curves;
    std::vector<AnimationEventKey> Events; // sorted by time

    // Samples one curve at time t (seconds, clamped to the keys) into out[0..3]; for sprite
    // curves returns the key whose sprite holds. Returns the index of the key at or before t.
    static std::size_t Sample(const AnimationCurve& curve, float t, float out[4]);

    static std::shared_ptr<AnimationClip> LoadFromStore(const std::string& path);
    // Throws ResourceError naming the file and the field.
    static std::shared_ptr<AnimationClip> Parse(const std::string& json, const std::string& fileName,
                                                const std::string& defaultName);
    // "position", "rotation", "scale", "color", "alpha", "sprite", "active".
    static bool PropertyFromName(const std::string& name, AnimatedProperty& out);
};

} // namespace Engine
