/*
 * Turns animation clips into writes on the transforms, sprite renderers and active flags under one
 * root object. Bind resolves each usable curve to a slot in _targets, one slot per part and
 * property however many clips share it, and stores the value found there as the rest value. Apply
 * samples a clip's curves and passes each result to Write; ResetToRest sends the stored rest
 * values down the same route. Neither has an effect before Bind, and the clips must outlive the
 * binding because it keeps raw pointers to them.
 */
#include "engine/Animation/RigPose.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/SpriteRenderer.h"

#include <set>

namespace Engine {

namespace {
// Bind drops curves of these properties when the part has no SpriteRenderer, which is why it can
// read their rest values through renderer without another null check.
bool NeedsRenderer(AnimatedProperty p) {
    return p == AnimatedProperty::Color || p == AnimatedProperty::Alpha || p == AnimatedProperty::Sprite;
}
} // namespace

void RigPose::Clear() {
    _targets.clear();
    _clips.clear();
    _bound = false;
}

void RigPose::Bind(GameObject& root, const std::vector<const AnimationClip*>& clips) {
    Clear();
    std::set<std::string> reported;
    for (const AnimationClip* clip : clips) {
        ClipBinding binding;
        // A null clip still gets an entry, with no curve targets, so clip indexes keep matching
        // the caller's list.
        binding.Clip = clip;
        if (clip) {
            for (const AnimationCurve& curve : clip->Curves) {
                Transform* part = curve.Path.empty() ? root.GetTransform() : root.GetTransform()->Find(curve.Path);
                SpriteRenderer* renderer = part ? part->Owner()->GetComponent<SpriteRenderer>() : nullptr;
                if (!part || (NeedsRenderer(curve.Property) && !renderer)) {
                    std::string what =
                        !part ? "no part \"" + curve.Path + "\"" : "no SpriteRenderer on \"" + curve.Path + "\"";
                    if (reported.insert(what).second)
                        Log::Warning("animation of \"" + root.Name() + "\" (clip " + clip->Name + "): " + what);
                    // Apply walks Curves and CurveTarget with one index, so a skipped curve must
                    // leave a -1 here instead of no entry.
                    binding.CurveTarget.push_back(-1);
                    continue;
                }
                // Clips that animate the same property of the same part share a target, so its
                // rest value is stored once. Position and rotation curves on one part still make
                // two targets.
                int found = -1;
                for (std::size_t i = 0; i < _targets.size(); ++i) {
                    if (_targets[i].Part.Get() == part && _targets[i].Property == static_cast<int>(curve.Property)) {
                        found = static_cast<int>(i);
                        break;
                    }
                }
                if (found < 0) {
                    Target t;
                    t.Part = part;
                    t.Renderer = renderer;
                    t.Property = static_cast<int>(curve.Property);
                    // Rest uses the same layout as a sampled value: four floats for Color, two for
                    // Position and Scale, one for the others. Active is stored as 1 or 0, so Write
                    // can treat it like any sample.
                    switch (curve.Property) {
                    case AnimatedProperty::Position:
                        t.Rest[0] = part->LocalPosition().X;
                        t.Rest[1] = part->LocalPosition().Y;
                        break;
                    case AnimatedProperty::Rotation: t.Rest[0] = part->LocalRotation(); break;
                    case AnimatedProperty::Scale:
                        t.Rest[0] = part->LocalScale().X;
                        t.Rest[1] = part->LocalScale().Y;
                        break;
                    case AnimatedProperty::Color: {
                        Color c = renderer->GetColor();
                        t.Rest[0] = c.R;
                        t.Rest[1] = c.G;
                        t.Rest[2] = c.B;
                        t.Rest[3] = c.A;
                        break;
                    }
                    case AnimatedProperty::Alpha: t.Rest[0] = renderer->GetColor().A; break;
                    case AnimatedProperty::Sprite: t.RestSprite = renderer->GetSprite(); break;
                    case AnimatedProperty::Active: t.Rest[0] = part->Owner()->ActiveSelf() ? 1.0f : 0.0f; break;
                    }
                    found = static_cast<int>(_targets.size());
                    _targets.push_back(std::move(t));
                }
                binding.CurveTarget.push_back(found);
            }
        }
        _clips.push_back(std::move(binding));
    }
    _bound = true;
}

// Parts and renderers are held as handles and looked up at each write, so a target whose part or
// renderer has gone since Bind is skipped.
void RigPose::Write(Target& target, const float v[4], const std::shared_ptr<const Sprite>* sprite) {
    Transform* part = target.Part.Get();
    if (!part) return;
    switch (static_cast<AnimatedProperty>(target.Property)) {
    case AnimatedProperty::Position: {
        // Curves carry only X and Y; the current Z is read back so that depth set elsewhere
        // survives.
        Vec3 p = part->LocalPosition();
        part->SetLocalPosition({v[0], v[1], p.Z});
        break;
    }
    case AnimatedProperty::Rotation: part->SetLocalRotation(v[0]); break;
    case AnimatedProperty::Scale: {
        Vec3 s = part->LocalScale();
        part->SetLocalScale(Vec3{v[0], v[1], s.Z});
        break;
    }
    case AnimatedProperty::Color:
        if (SpriteRenderer* r = target.Renderer.Get()) r->SetColor({v[0], v[1], v[2], v[3]});
        break;
    case AnimatedProperty::Alpha:
        // Replaces only the alpha and keeps the colour the renderer has now, including one written
        // by an earlier Color curve.
        if (SpriteRenderer* r = target.Renderer.Get()) r->SetColor(r->GetColor().WithAlpha(v[0]));
        break;
    case AnimatedProperty::Sprite:
        if (SpriteRenderer* r = target.Renderer.Get(); r && sprite && r->GetSprite() != *sprite) r->SetSprite(*sprite);
        break;
    case AnimatedProperty::Active: {
        // Exactly 0.5 counts as inactive. SetActive is called only when the state changes, not on
        // each sample.
        bool active = v[0] > 0.5f;
        if (part->Owner()->ActiveSelf() != active) part->Owner()->SetActive(active);
        break;
    }
    }
}

void RigPose::ResetToRest() {
    for (Target& t : _targets) Write(t, t.Rest, &t.RestSprite);
}

void RigPose::Apply(int clipIndex, float t) {
    if (clipIndex < 0 || clipIndex >= static_cast<int>(_clips.size())) return;
    const ClipBinding& binding = _clips[static_cast<std::size_t>(clipIndex)];
    if (!binding.Clip) return;
    const auto& curves = binding.Clip->Curves;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        int target = binding.CurveTarget[i];
        if (target < 0) continue;
        float value[4];
        // Sample fills value and returns a key index. Sprites come straight from that key, while
        // Write ignores the pointer for other properties.
        std::size_t key = AnimationClip::Sample(curves[i], t, value);
        Write(_targets[static_cast<std::size_t>(target)], value, &curves[i].Keys[key].SpriteValue);
    }
}

} // namespace Engine
