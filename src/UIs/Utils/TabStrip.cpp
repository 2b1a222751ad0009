/*
 * Switches tabs by moving button objects between two parents: the open tab's button goes back to
 * the strip before the next one enters the highlight, which then takes that tab's place among its
 * siblings.
 */
#include "UIs/Utils/TabStrip.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

TabStrip::TabStrip(Engine::Transform* selectedTab, Engine::Transform* tabParent, std::vector<Tab> tabs)
    : _selected(selectedTab), _parent(tabParent), _tabs(std::move(tabs)) {}

bool TabStrip::Open(int tab) {
    if (tab == _current || tab < 0 || tab >= static_cast<int>(_tabs.size())) return false;
    if (_current != None) {
        const Tab& shown = _tabs[static_cast<size_t>(_current)];
        if (shown.Label) shown.Label->FontSize = ClosedLabelSize;
        if (_selected && _parent && _selected->ChildCount() > 0) {
            // The open button is found as the highlight's first child, so nothing else may come
            // before it there.
            Engine::Transform* button = _selected->GetChild(0);
            button->SetParent(_parent, false);
            button->SetSiblingIndex(_current);
        }
        if (shown.View) shown.View->SetActive(false);
    }
    const Tab& next = _tabs[static_cast<size_t>(tab)];
    if (next.Label) next.Label->FontSize = OpenLabelSize;
    if (next.Button && _selected) {
        Engine::Transform* button = next.Button->GetTransform();
        button->SetParent(_selected, false);
        button->SetLocalPosition({0, 0, 0});
        // The strip's layout sized it as a slot; inside the highlight it fills the highlight.
        if (auto* rect = next.Button->GetComponent<Engine::RectTransform>()) rect->Stretch();
        // With three tabs and 0 open, opening 2 leaves button 0, highlight, button 1; index 2 then
        // puts the highlight last.
        _selected->SetSiblingIndex(tab);
    }
    if (next.View) next.View->SetActive(true);
    _current = tab;
    return true;
}
