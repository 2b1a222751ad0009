/*
 * Keeps a chosen index within Options and shows it in the caption and in a pop-up list built anew
 * for each opening. Value changes go through Set, which clamps, refreshes the caption and then
 * notifies. Show builds the list as a separate root object with its own canvas, and its buttons
 * call back through a Ref to the drop-down. _list is the only record of being open, so Hide must
 * both destroy the object and clear it.
 */
#include "engine/UI/Dropdown.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include <algorithm>

namespace Engine {

namespace {
// With both anchors and the pivot at (0, 0), the box's minimum and size serve directly as position
// and size delta within the parent.
RectTransform* Place(GameObject* obj, Rect box) {
    auto* rt = obj->GetOrAddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(box.Min());
    rt->SetSizeDelta(box.Size());
    return rt;
}
} // namespace

Text* Dropdown::Caption() const {
    GameObject* obj = ResolveUIPath(Owner(), CaptionPath);
    return obj ? obj->GetComponent<Text>() : nullptr;
}

void Dropdown::RefreshCaption() {
    if (Text* caption = Caption())
        caption->SetText(_value >= 0 && _value < static_cast<int>(Options.size()) ? Options[_value] : std::string());
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    // Keeps the old index where it still fits, without notifying. An empty list is handled apart
    // because clamp needs its upper bound to be no lower than 0.
    _value = Options.empty() ? 0 : std::clamp(_value, 0, static_cast<int>(Options.size()) - 1);
    RefreshCaption();
}

void Dropdown::Set(int value, bool notify) {
    value = Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(Options.size()) - 1);
    // Compared after clamping: with three options and value 2, setting 7 gives 2 again and no
    // event.
    bool changed = value != _value;
    _value = value;
    RefreshCaption();
    if (changed && notify) OnValueChanged.Invoke(value);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list is not a child of the drop-down, so it would stay on screen if it were not closed
    // here.
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || Options.empty()) return;
    Canvas* own = Owner()->GetComponentInParent<Canvas>();
    GameObject* list = GameObject::Create("Dropdown List");
    auto* canvas = list->AddComponent<Canvas>();
    canvas->SetSortingOrder(ListSortingOrder);
    // The same canvas units as the drop-down's own canvas.
    if (own)
        if (auto* scaler = own->GetComponent<CanvasScaler>()) {
            auto* copy = list->AddComponent<CanvasScaler>();
            copy->ReferenceResolution = scaler->ReferenceResolution;
            copy->Match = scaler->Match;
        }
    _list = list;

    // Made before the panel, so that the rows, drawn later, are hit first. Clear colour does not
    // matter to the raycast, which never looks at alpha.
    GameObject* blocker = GameObject::Create("Blocker", list);
    blocker->AddComponent<RectTransform>()->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->OnClick.Subscribe([self] {
        if (self) self->Hide();
    });

    Rect own_box = GetOrAddComponent<RectTransform>()->CanvasRect();
    float rowHeight = ItemHeight > 0 ? ItemHeight : own_box.Height;
    float total = rowHeight * static_cast<float>(Options.size());
    // Below the drop-down, or above it when the screen ends first.
    float top = own_box.YMax();
    // On a canvas 2048 high, a box from 1900 to 1980 with four rows of 80 would end at 2300, so
    // the list starts at 1900 - 320 = 1580. The size read here depends on the scaler copied above.
    if (top + total > canvas->Size().Y) top = std::max(0.0f, own_box.Y - total);
    GameObject* panel = GameObject::Create("Panel", list);
    Place(panel, Rect(own_box.X, top, own_box.Width, total));
    panel->AddComponent<Image>()->SetColor(ListColor);

    Text* caption = Caption();
    for (size_t i = 0; i < Options.size(); ++i) {
        GameObject* row = GameObject::Create("Item " + std::to_string(i), panel);
        Place(row, Rect(0, rowHeight * static_cast<float>(i), own_box.Width, rowHeight));
        row->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? SelectedColor : ItemColor);
        // The row remembers only its index; if Options shrinks while the list is open, Set clamps
        // it.
        int index = static_cast<int>(i);
        row->AddComponent<Button>()->OnClick.Subscribe([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        GameObject* label = GameObject::Create("Label", row);
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(Options[i]);
        if (caption) {
            text->SetFont(caption->GetFont());
            text->SetStyle(caption->Style());
            text->StyleName = caption->StyleName;
            text->FontSize = caption->FontSize;
            text->SetColor(caption->GetColor());
            text->Alignment = caption->Alignment;
            text->BestFit = caption->BestFit;
            text->MinSize = caption->MinSize;
        }
    }
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) GameObject::Destroy(list);
    // Makes IsExpanded false at once, so a following Show builds a new list.
    _list.Reset();
}

} // namespace Engine
