#include "engine/Animation/AnimationClip.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Core/Color.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Engine {

namespace {

using nlohmann::json;

// Checks and converts single JSON values, naming the file and field in each error. It keeps a
// reference to the file name, so it must not outlive that string.
struct Reader {
    const std::string& file;
    // Never returns, so code after a failed check can take the value as valid without an else. A
    // message reads like "walk.json: curves[0].keys[1]: times must increase from key to key".
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ResourceError(file + ": " + field + ": " + what);
    }
    float Number(const json& v, const std::string& field) const {
        if (!v.is_number()) Fail(field, "must be a number");
        return v.get<float>();
    }
    // Fills only the first two numbers; out[2] and out[3] keep what they had. The size is tested
    // before v[0] and v[1] are read.
    void Pair(const json& v, const std::string& field, float out[4]) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(field, "must be [x, y]");
        out[0] = v[0].get<float>();
        out[1] = v[1].get<float>();
    }
    void Colour(const json& v, const std::string& field, float out[4]) const {
        Color c;
        if (v.is_string()) {
            if (!ParseHexColor(v.get<std::string>(), c)) Fail(field, "must be a colour #RRGGBB or #RRGGBBAA");
        } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            // Alpha starts at 1, so a list of three is opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
            // The numbers of a list are not held to a range.
            float parts[4] = {0, 0, 0, 1};
            for (std::size_t i = 0; i < v.size(); ++i) parts[i] = Number(v[i], field);
            c = {parts[0], parts[1], parts[2], parts[3]};
        } else {
            Fail(field, "must be a colour #RRGGBB, #RRGGBBAA or [r, g, b, a]");
        }
        out[0] = c.R;
        out[1] = c.G;
        out[2] = c.B;
        out[3] = c.A;
    }
};

std::shared_ptr<const Sprite> KeySprite(const Reader& r, const json& v, const std::string& field) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) r.Fail(field, "must be \"Atlas/SpriteName\" or null");
    std::string ref = v.get<std::string>();
    std::size_t slash = ref.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == ref.size())
        r.Fail(field, "\"" + ref + "\" must be written Atlas/SpriteName");
    auto sprite = Atlas::LoadSprite(ref.substr(0, slash), ref.substr(slash + 1));
    if (!sprite) Resources::ReportMissing("sprite " + ref + " (" + r.file + ")");
    return sprite;
}

// Reads one [time, value] pair; the curve's property decides what form the value may take and how
// many numbers of key.Value are filled. The property must therefore be known before the keys are
// read, as Parse arranges.
void ReadKey(const Reader& r, const json& k, const std::string& field, AnimatedProperty property, AnimationKey& key) {
    if (!k.is_array() || k.size() != 2) r.Fail(field, "must be [time, value]");
    key.Time = r.Number(k[0], field + "[0]");
    if (key.Time < 0) r.Fail(field + "[0]", "must not be negative");
    const json& v = k[1];
    std::string vf = field + "[1]";
    switch (property) {
    case AnimatedProperty::Position: r.Pair(v, vf, key.Value); break;
    case AnimatedProperty::Scale:
        if (v.is_number()) {
            // A single number scales both axes alike: 2 means the same as [2, 2].
            key.Value[0] = key.Value[1] = v.get<float>();
        } else {
            r.Pair(v, vf, key.Value);
        }
        break;
    case AnimatedProperty::Rotation: key.Value[0] = r.Number(v, vf); break;
    case AnimatedProperty::Alpha:
        key.Value[0] = r.Number(v, vf);
        if (key.Value[0] < 0 || key.Value[0] > 1) r.Fail(vf, "must be from 0 to 1");
        break;
    case AnimatedProperty::Color: r.Colour(v, vf, key.Value); break;
    case AnimatedProperty::Sprite: key.SpriteValue = KeySprite(r, v, vf); break;
    case AnimatedProperty::Active:
        if (!v.is_boolean()) r.Fail(vf, "must be true or false");
        // Stored as a number so that on and off can use the same Value array as the other
        // properties. Sample never blends it, so it stays exactly 0 or 1.
        key.Value[0] = v.get<bool>() ? 1.0f : 0.0f;
        break;
    }
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

// Matches the exact lower-case name. When the name is unknown, it returns false and leaves out as
// it was.
bool AnimationClip::PropertyFromName(const std::string& name, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
        {"active", AnimatedProperty::Active},
    };
    for (const auto& [n, p] : names) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

// Writes the curve's numbers at time t and returns the index of the key in force. Sprites are not
// among the numbers, so for a sprite curve that index is what leads to the key's SpriteValue. An
// empty curve returns 0 without writing to out, so an index of 0 does not prove that a key exists.
std::size_t AnimationClip::Sample(const AnimationCurve& curve, float t, float out[4]) {
    const auto& keys = curve.Keys;
    if (keys.empty()) return 0;
    // The last key at or before t (keys are few: a straight walk beats a search here).
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].Time <= t) ++i;
    const AnimationKey& a = keys[i];
    // Sprite and active curves hold each key until the next one whatever their interpolation says,
    // since there is nothing halfway between two sprites or between on and off.
    bool stepped = curve.Interp == Interpolation::Step || curve.Property == AnimatedProperty::Sprite ||
                   curve.Property == AnimatedProperty::Active;
    // Also holds the end values outside the keys: with keys at 1 and 3 seconds, t = 0.5 gives the
    // first key and t = 5 the last. Past this point b exists and t lies between the two keys.
    if (stepped || t <= a.Time || i + 1 >= keys.size()) {
        for (int c = 0; c < 4; ++c) out[c] = a.Value[c];
        return i;
    }
    const AnimationKey& b = keys[i + 1];
    float span = b.Time - a.Time;
    // Parsed keys always have a span above 0. The test covers curves filled in some other way,
    // where two equal times would mean a division by zero.
    float f = span > 0 ? (t - a.Time) / span : 1.0f;
    if (curve.Interp == Interpolation::Smooth) f = Smooth(f);
    // With keys of 10 at 1 s and 20 at 3 s, t = 1.5 gives f = 0.25 and so 12.5; with smooth
    // interpolation f is 0.15625 and the value 11.5625.
    for (int c = 0; c < 4; ++c) out[c] = a.Value[c] + (b.Value[c] - a.Value[c]) * f;
    return i;
}

// Returns null when there is no such file, but a file with wrong contents throws from Parse. The
// last part of the path is the name of a clip that gives none: "Clips/Walk" becomes "Walk".
std::shared_ptr<AnimationClip> AnimationClip::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    return Parse(TextAsset::LoadFile(*file)->Text(), file->string(), std::filesystem::path(path).filename().string());
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& file,
                                                    const std::string& defaultName) {
    Reader r{file};
    // Parsing with exceptions off gives a discarded value for broken JSON, so that case ends in
    // the same ResourceError, with the file's name, as any other mistake.
    auto doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) r.Fail("(document)", "must be a JSON object");
    static const char* known[] = {"name", "length", "loop", "curves", "events"};
    for (const auto& [key, value] : doc.items()) {
        // An unknown field is an error, so a misspelt "lenght" is reported instead of being
        // silently ignored. The capture gives key a name of its own because C++17 does not allow a
        // structured binding to be captured directly.
        if (std::find_if(std::begin(known), std::end(known), [&key = key](const char* k) { return key == k; }) ==
            std::end(known))
            r.Fail(key, "is not a clip field (name, length, loop, curves, events)");
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = defaultName;
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) r.Fail("name", "must be text");
        clip->Name = doc["name"].get<std::string>();
    }
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) r.Fail("loop", "must be true or false");
        clip->Loop = doc["loop"].get<bool>();
    }
    // The latest time of any key or event so far, from which the length is taken when the clip
    // gives none.
    float last = 0;
    if (doc.contains("curves")) {
        const json& curves = doc["curves"];
        if (!curves.is_array()) r.Fail("curves", "must be a list");
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const json& c = curves[i];
            std::string field = "curves[" + std::to_string(i) + "]";
            if (!c.is_object()) r.Fail(field, "must be an object");
            for (const auto& [key, value] : c.items()) {
                if (key != "path" && key != "property" && key != "interpolation" && key != "keys")
                    r.Fail(field + "." + key, "is not a curve field (path, property, interpolation, keys)");
            }
            AnimationCurve curve;
            if (c.contains("path")) {
                if (!c["path"].is_string()) r.Fail(field + ".path", "must be text");
                curve.Path = c["path"].get<std::string>();
            }
            if (!c.contains("property") || !c["property"].is_string() ||
                !PropertyFromName(c["property"].get<std::string>(), curve.Property))
                r.Fail(field + ".property", "must be one of position, rotation, scale, color, alpha, sprite, active");
            if (c.contains("interpolation")) {
                // A value that is not text ends in the same error as an unknown word. Leaving the
                // field out is fine and keeps the curve's default.
                std::string interp = c["interpolation"].is_string() ? c["interpolation"].get<std::string>() : "";
                if (interp == "linear")
                    curve.Interp = Interpolation::Linear;
                else if (interp == "step")
                    curve.Interp = Interpolation::Step;
                else if (interp == "smooth")
                    curve.Interp = Interpolation::Smooth;
                else
                    r.Fail(field + ".interpolation", "must be linear, step or smooth");
            }
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
                r.Fail(field + ".keys", "must be a list of at least one [time, value]");
            const json& keys = c["keys"];
            for (std::size_t k = 0; k < keys.size(); ++k) {
                AnimationKey key;
                std::string kf = field + ".keys[" + std::to_string(k) + "]";
                ReadKey(r, keys[k], kf, curve.Property, key);
                // Equal times are refused too, so any two neighbouring keys have a real span
                // between them. The comparison is between floats: times too close for a float to
                // tell apart count as equal.
                if (!curve.Keys.empty() && key.Time <= curve.Keys.back().Time)
                    r.Fail(kf, "times must increase from key to key");
                curve.Keys.push_back(std::move(key));
            }
            // Times rise, so the last key is the latest. This has to come before the move below,
            // which empties the curve.
            last = std::max(last, curve.Keys.back().Time);
            clip->Curves.push_back(std::move(curve));
        }
    }
    if (doc.contains("events")) {
        const json& events = doc["events"];
        if (!events.is_array()) r.Fail("events", "must be a list");
        for (std::size_t i = 0; i < events.size(); ++i) {
            const json& e = events[i];
            std::string field = "events[" + std::to_string(i) + "]";
            // Only the presence of time is tested here; Number checks its type below and names the
            // exact field.
            if (!e.is_object() || !e.contains("time") || !e.contains("name") || !e["name"].is_string() ||
                e["name"].get<std::string>().empty())
                r.Fail(field, "must be {\"time\": seconds, \"name\": \"Method\"}");
            AnimationEventKey key;
            key.Time = r.Number(e["time"], field + ".time");
            if (key.Time < 0) r.Fail(field + ".time", "must not be negative");
            key.Name = e["name"].get<std::string>();
            key.Id = AnimationEvents::Id(key.Name);
            last = std::max(last, key.Time);
            clip->Events.push_back(std::move(key));
        }
        // Events may stand in any order in the file, unlike keys. The stable sort keeps the file's
        // order for events at the same time, and it puts the latest one at the back, where the
        // length check below looks for it.
        std::stable_sort(clip->Events.begin(), clip->Events.end(),
                         [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.Time < b.Time; });
    }
    if (doc.contains("length")) {
        clip->Length = r.Number(doc["length"], "length");
        if (!(clip->Length > 0)) r.Fail("length", "must be more than 0");
        // An event exactly at the end is allowed. Only events are compared with the length; a
        // curve may have keys beyond it.
        if (!clip->Events.empty() && clip->Events.back().Time > clip->Length)
            r.Fail("events", "an event lies after the clip's length");
    } else {
        // Ends the clip at its last key or event: keys up to 1.5 s and an event at 2 s give 2. The
        // floor of 0.01 keeps the length above 0 even for a clip whose only key is at time 0.
        clip->Length = std::max(last, 0.01f);
    }
    return clip;
}

} // namespace Engine
