#include "engine/UI/RecyclingList.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RecyclingList::Awake() { GetOrAddComponent<RectTransform>(); }

// Vertical wins when the ScrollRect allows both axes.
bool RecyclingList::IsVertical() const {
    auto* scroll = GetComponent<ScrollRect>();
    return !scroll || scroll->Vertical;
}

void RecyclingList::SetBinder(Binder binder) {
    _binder = std::move(binder);
    Relayout(true);
}

void RecyclingList::SetItemCount(int count) {
    _count = std::max(0, count);
    Relayout(true);
}

void RecyclingList::Refresh() { Relayout(true); }

std::pair<int, int> RecyclingList::VisibleRange() const {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content || _count == 0) return {-1, -1};
    const bool vertical = IsVertical();
    Rect c = content->LayoutRect();
    Rect v = scroll->ViewBounds();
    // Both rectangles are in the layout space of the content's parent, so the difference is how
    // far the view has moved into the content.
    float start = vertical ? v.Y - c.Y : v.X - c.X;
    float length = vertical ? v.Height : v.Width;
    // At least 1, so the divisions below stay valid when size and spacing add up to zero or less.
    float step = std::max(1.0f, ItemSize + Spacing);
    int first = static_cast<int>(std::floor((start - PaddingStart) / step));
    // With a step of 100, no padding and a view from 250 to 550, first is 2 and last is ceil(5.5)
    // - 1 = 5. A row that starts exactly at the view's end is not counted.
    int last = static_cast<int>(std::ceil((start + length - PaddingStart) / step)) - 1;
    first = std::clamp(first, 0, _count - 1);
    last = std::clamp(last, 0, _count - 1);
    return {first, last};
}

void RecyclingList::ScrollTo(int index) {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const bool vertical = IsVertical();
    Rect c = content->LayoutRect();
    Rect v = scroll->ViewBounds();
    float range = (vertical ? c.Height - v.Height : c.Width - v.Width);
    if (range <= 0) return;
    float at = PaddingStart + std::clamp(index, 0, std::max(0, _count - 1)) * (ItemSize + Spacing);
    float t = std::clamp(at / range, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(vertical ? Vec2{0, t} : Vec2{t, 0});
    Relayout(false);
}

std::vector<std::pair<int, GameObject*>> RecyclingList::VisibleRows() const {
    std::vector<std::pair<int, GameObject*>> out;
    for (const auto& [index, row] : _rows)
        if (row) out.emplace_back(index, row.Get());
    return out;
}

// Prefers a spare, passing over those whose object is gone, then the factory, then ItemPrefab,
// which is not tried when a factory is set. Returns null if none yields a row.
GameObject* RecyclingList::TakeRow() {
    while (!_spare.empty()) {
        Ref<GameObject> row = _spare.back();
        _spare.pop_back();
        if (row) {
            row->SetActive(true);
            return row.Get();
        }
    }
    auto* scroll = GetComponent<ScrollRect>();
    GameObject* content = scroll && scroll->Content() ? scroll->Content()->Owner() : Owner();
    GameObject* row = nullptr;
    if (_factory) {
        row = _factory(content);
    } else if (!ItemPrefab.empty()) {
        if (auto prefab = Resources::Load<Prefab>(ItemPrefab)) row = prefab->Instantiate(content);
    }
    // A factory may leave its row elsewhere; rows must sit under the content for Place to put them
    // right.
    if (row && row->GetTransform()->Parent() != content->GetTransform())
        row->GetTransform()->SetParent(content->GetTransform(), false);
    return row;
}

void RecyclingList::Place(GameObject* row, int index) {
    auto* rt = row->GetOrAddComponent<RectTransform>();
    float at = PaddingStart + index * (ItemSize + Spacing);
    if (IsVertical()) {
        // Stretched across the scroll axis, where the size delta of 0 adds nothing, and fixed to
        // ItemSize along it.
        rt->SetAnchors({0, 0}, {1, 0});
        rt->SetPivot({0.5f, 0});
        rt->SetAnchoredPosition({0, at});
        rt->SetSizeDelta({0, ItemSize});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({at, 0});
        rt->SetSizeDelta({ItemSize, 0});
    }
}

void RecyclingList::Relayout(bool rebindAll) {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const bool vertical = IsVertical();
    float length = PaddingStart + PaddingEnd + _count * ItemSize + std::max(0, _count - 1) * Spacing;
    Vec2 size = content->LayoutRect().Size();
    if (vertical)
        size.Y = length;
    else
        size.X = length;
    content->SetSize(size);

    auto [first, last] = VisibleRange();
    if (first >= 0) {
        // One row of slack each way, so a row is ready before it scrolls in.
        first = std::max(0, first - 1);
        last = std::min(_count - 1, last + 1);
    }
    for (auto it = _rows.begin(); it != _rows.end();) {
        if (!it->second || it->first < first || it->first > last) {
            if (it->second) {
                it->second->SetActive(false);
                _spare.push_back(it->second);
            }
            it = _rows.erase(it);
        } else {
            ++it;
        }
    }
    if (first < 0) return;
    for (int i = first; i <= last; ++i) {
        auto found = _rows.find(i);
        bool fresh = found == _rows.end();
        GameObject* row = fresh ? TakeRow() : found->second.Get();
        if (!row) {
            Log::Error("RecyclingList '" + Owner()->Name() + "' has no way to make a row");
            return;
        }
        if (fresh) _rows[i] = row;
        Place(row, i);
        if ((fresh || rebindAll) && _binder) _binder(row, i);
    }
}

} // namespace Engine
