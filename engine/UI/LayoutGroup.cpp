/*
 * Refresh gathers the active children, takes a signature of the sizes and pivots a placement
 * depends on, and stops there if it equals the stored one. Otherwise the derived class's Arrange
 * positions the children, the object may then be fitted to the returned content size, and a new
 * signature is stored. Child positions are not in the signature, so moving a child alone does not
 * bring on a new arrangement.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

#include <cstring>

namespace Engine {

namespace {
// One total shared by all groups, not a count per object.
std::uint64_t g_arrangements = 0;
}

std::uint64_t LayoutGroup::Arrangements() { return g_arrangements; }

void LayoutGroup::Awake() { GetOrAddComponent<RectTransform>(); }

// Place makes both anchors meet, so a stretched child is measured by its rectangle the first time
// and by its size delta from then on.
Vec2 LayoutGroup::OwnSize(RectTransform* child) {
    if (child->AnchorMin() == child->AnchorMax()) return child->SizeDelta();
    return child->LayoutRect().Size();
}

void LayoutGroup::Place(RectTransform* child, Vec2 at, Vec2 size) {
    // With both anchors at the parent's top-left corner, the anchored position is simply where the
    // pivot lies: at (10, 20) with size 100 x 40 and pivot (0.5, 0.5) it becomes (60, 40).
    child->SetAnchors({0, 0}, {0, 0});
    Vec2 pivot = child->Pivot();
    child->SetAnchoredPosition({at.X + size.X * pivot.X, at.Y + size.Y * pivot.Y});
    child->SetSizeDelta(size);
}

LayoutGroup::Settled LayoutGroup::Signature(const std::vector<RectTransform*>& children) {
    Settled sig;
    sig.Children = children;
    Rect own = GetComponent<RectTransform>()->LayoutRect();
    sig.Values = {own.Width, own.Height};
    for (RectTransform* child : children) {
        Vec2 size = child->SizeDelta();
        Vec2 pivot = child->Pivot();
        sig.Values.insert(sig.Values.end(), {size.X, size.Y, pivot.X, pivot.Y});
    }
    return sig;
}

void LayoutGroup::Refresh() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* t : Owner()->GetTransform()->Children()) {
        if (!t->Owner()->ActiveSelf()) continue;
        if (auto* rt = t->Owner()->GetComponent<RectTransform>()) children.push_back(rt);
    }
    auto sig = Signature(children);
    // Bitwise, so a NaN never makes it arrange every frame.
    if (_settled && sig.Children == _signature.Children && sig.Values.size() == _signature.Values.size() &&
        std::memcmp(sig.Values.data(), _signature.Values.data(), sig.Values.size() * sizeof(float)) == 0)
        return;
    ++g_arrangements;
    Rect own = self->LayoutRect();
    Rect inner(PaddingLeft, PaddingTop, own.Width - PaddingLeft - PaddingRight,
               own.Height - PaddingTop - PaddingBottom);
    Vec2 content = Arrange(children, inner);
    if (FitWidth || FitHeight) {
        Vec2 size = own.Size();
        if (FitWidth) size.X = content.X + PaddingLeft + PaddingRight;
        if (FitHeight) size.Y = content.Y + PaddingTop + PaddingBottom;
        self->SetSize(size);
    }
    // What the arrangement itself changed is part of the settled state.
    _signature = Signature(children);
    _settled = true;
}

} // namespace Engine
