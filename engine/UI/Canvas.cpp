/*
 * Draws a tree of UI objects as one overlay on the screen. While a canvas is enabled it sits in a
 * shared list and owns an overlay, which calls Draw; Draw has Collect flatten the tree into items
 * and then sends the visible ones to the shared batcher. What ancestors impose, such as alpha and
 * clipping, travels down the walk by value, so it reaches an object's descendants but not its
 * siblings. InDrawOrder sorts the live roots from the same list.
 */
#include "engine/UI/Canvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBatcher.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> live;
    return live;
}
// Grows with each registration, so two canvases never share a number and the sort in InDrawOrder
// has no ties.
std::uint64_t g_sequence = 0;

// Spans 0 to 10 and 6 to 16 give 6 to 10; spans that do not meet give width 0, not a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

struct Walk {
    const Canvas* Self;
    std::vector<CanvasItem>& Items;
    std::vector<LayoutGroup*>& Layouts;

    void Visit(GameObject* obj, CanvasItem state) {
        if (!obj->ActiveSelf()) return;
        // An enabled nested canvas that overrides the sorting has its own overlay, so walking into
        // it would draw it twice. A disabled one does not stop the walk; its children draw here.
        if (auto* nested = obj->GetComponent<Canvas>();
            nested && nested != Self && nested->Enabled() && nested->IsRoot())
            return;
        for (auto* group : obj->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            state.Alpha *= group->Alpha;
            state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
        }
        for (auto* g : obj->GetComponents<Graphic>()) {
            if (!g->Enabled()) continue;
            CanvasItem item = state;
            item.Item = g;
            Items.push_back(item);
        }
        // Applied after this object's own graphics were added, so a mask clips its descendants but
        // not the graphics beside it.
        if (auto* mask = obj->GetComponent<RectMask2D>(); mask && mask->Enabled()) {
            Rect box = obj->GetOrAddComponent<RectTransform>()->CanvasRect();
            state.Clip = state.Clipped ? Intersect(state.Clip, box) : box;
            state.Clipped = true;
        }
        for (Transform* child : obj->GetTransform()->Children()) Visit(child->Owner(), state);
        // Children first, so a group fitting itself to its children sees them arranged.
        for (auto* layout : obj->GetComponents<LayoutGroup>())
            if (layout->Enabled()) Layouts.push_back(layout);
    }
};

} // namespace

void Canvas::Awake() {
    GetOrAddComponent<RectTransform>();
    EventSystem::EnsureInstalled();
}

void Canvas::OnEnable() { Register(); }
void Canvas::OnDisable() { Unregister(); }
void Canvas::OnDestroy() { Unregister(); }

void Canvas::Register() {
    // Also used to register anew, so the old overlay goes first. The fresh sequence number then
    // puts the canvas last among those of equal order.
    Unregister();
    _sequence = ++g_sequence;
    Live().push_back(this);
    // Every canvas has its overlay; one that sits inside another (it may have been moved there
    // after it woke) draws nothing on its own.
    _overlay = Graphics::AddOverlay(_sortingOrder, [this](Renderer& r, float scale) {
        if (IsRoot()) Draw(r, scale);
    });
}

// May run twice, on disable and again on destroy; the zeroed id makes the second call do nothing.
// The overlay's function holds this canvas's address, so it must be gone before the canvas is.
void Canvas::Unregister() {
    std::erase(Live(), this);
    if (_overlay) Graphics::RemoveOverlay(_overlay);
    _overlay = 0;
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    if (IsActiveAndEnabled()) Register();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == _overrideSorting) return;
    _overrideSorting = value;
    if (IsActiveAndEnabled()) Register();
}

bool Canvas::IsRoot() const {
    if (_overrideSorting) return true;
    Transform* parent = Owner()->GetTransform()->Parent();
    return !parent || !parent->Owner()->GetComponentInParent<Canvas>();
}

Vec2 Canvas::ScreenSize() { return Graphics::ReferenceSize(); }

Vec2 Canvas::Size() const {
    Vec2 screen = ScreenSize();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) return scaler->CanvasSize(screen);
    return screen;
}

float Canvas::ReferencePerUnit() const {
    Vec2 size = Size();
    // By width alone: a reference area 1920 wide over a canvas 960 wide gives 2. The fallback of 1
    // avoids dividing by zero.
    return size.X > 0 ? ScreenSize().X / size.X : 1.0f;
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Live())
        if (c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_sequence < b->_sequence;
    });
    return out;
}

void Canvas::Collect(std::vector<CanvasItem>& out) {
    out.clear();
    _layouts.clear();
    Walk walk{this, out, _layouts};
    if (Owner()->ActiveInHierarchy()) walk.Visit(Owner(), CanvasItem{});
    if (_layouts.empty()) return;
    // Runs after the walk, inner groups before outer ones. Draw reads each graphic's rectangle
    // only after this, and so gets the arranged one.
    for (LayoutGroup* layout : _layouts) layout->Refresh();
}

void Canvas::Draw(Renderer& renderer, float referenceScale) {
    Collect(_items);
    float unit = referenceScale * ReferencePerUnit();
    UIBatcher& batch = UIBatcher::Shared();
    batch.Begin(renderer);
    for (const CanvasItem& item : _items) {
        Graphic* g = item.Item;
        if (item.Alpha <= 0) continue;
        Rect box = g->GetRectTransform()->CanvasRect();
        if (item.Clipped) {
            // Wholly outside its mask: nothing to draw (rows scrolled away).
            if (!box.Overlaps(item.Clip)) continue;
            batch.SetClip(
                Rect(item.Clip.X * unit, item.Clip.Y * unit, item.Clip.Width * unit, item.Clip.Height * unit));
        } else {
            batch.SetClip(Rect());
        }
        g->Draw(batch, unit, item.Alpha);
    }
    batch.End();
}

} // namespace Engine
