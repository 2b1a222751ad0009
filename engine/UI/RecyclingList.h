#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class ScrollRect;

// A long list in a ScrollRect (on the same object) that keeps only the rows in sight alive:
// rows scrolled out are hidden and given the next index that comes into sight, so a list of a
// thousand entries lives with a screenful of rows. Rows are made by the factory (or from the
// template ItemPrefab), placed one ItemSize + Spacing apart along the scroll axis and filled by
// the binder whenever they take an index.
class RecyclingList : public Component {
public:
    // Makes one row under the content (not yet bound).
    using Factory = std::function<GameObject*(GameObject* content)>;
    using Binder = std::function<void(GameObject* row, int index)>;

    float ItemSize = 100; // along the scroll axis, canvas units
    float Spacing = 0;
    float PaddingStart = 0; // before the first row
    float PaddingEnd = 0;
    // A template path under Prefabs/ used when no factory is set.
    std::string ItemPrefab;

    void SetFactory(Factory factory) { _factory = std::move(factory); }
    void SetBinder(Binder binder);
    int ItemCount() const { return _count; }
    void SetItemCount(int count);
    // Binds every row in sight again (the data changed).
    void Refresh();
    // Scrolls so the item is the first in sight (as far as the list goes).
    void ScrollTo(int index);

    // Rows made so far (live ones, shown or kept hidden for reuse).
    int CreatedRows() const { return static_cast<int>(_rows.size() + _spare.size()); }
    // Rows showing an item, by index.
    std::vector<std::pair<int, GameObject*>> VisibleRows() const;
    // The first and last index in sight (-1, -1 when empty).
    std::pair<int, int> VisibleRange() const;

protected:
    void Awake() override;
    void LateUpdate() override { Relayout(false); }

private:
    // Places the rows in sight (not Update: that would hide the per-frame one).
    void Relayout(bool rebindAll);
    GameObject* TakeRow();
    void Place(GameObject* row, int index);
    bool IsVertical() const;

    Factory _factory;
    Binder _binder;
    int _count = 0;
    std::map<int, Ref<GameObject>> _rows; // index -> row in sight
    std::vector<Ref<GameObject>> _spare;  // hidden, waiting for an index
};

} // namespace Engine
