#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

// A choice among texts. Its caption (a Text, the child "Label" unless CaptionPath says another)
// shows the chosen option. A tap opens the list over everything: one row per option ("Item 0",
// "Item 1" ..., each a button with a "Label" text in the caption's look) below the drop-down,
// and a "Blocker" over the rest of the screen that closes it. Choosing a row sets Value, tells
// OnValueChanged (when it changed) and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> OnValueChanged;

    std::vector<std::string> Options;
    std::string CaptionPath = "Label";
    float ItemHeight = 0; // canvas units; 0: the drop-down's own height
    Color ListColor = Color::FromRgb(0x2A2F3D);
    Color ItemColor = Color::FromRgb(0x3A4152);
    Color SelectedColor = Color::FromRgb(0x5A6B8C);
    static constexpr int ListSortingOrder = 30000;

    int Value() const { return _value; }
    // Clamped to the options; notifies when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void SetOptions(std::vector<std::string> options);

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The open list's root (its own canvas), or null.
    GameObject* List() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override { RefreshCaption(); }
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();
    Text* Caption() const;

    int _value = 0;
    Ref<GameObject> _list;
};

} // namespace Engine
