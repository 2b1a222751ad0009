#pragma once

#include "engine/Core/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// What a player sees of one UI element, for automation and tests.
struct UIElementInfo {
    std::string Name;
    std::string Path;                // from the hierarchy's root: "@UI_Root/UI_Login/TouchToStart"
    std::vector<std::string> Kinds;  // its UI components: "Image", "Text", "Button" ...
    std::optional<std::string> Text; // as shown (colour tags removed)
    std::optional<float> Fill;       // filled images
    std::optional<bool> Toggle;      // toggles: on or off
    std::optional<int> Dropdown;     // drop-downs: the chosen option
    bool Interactable = true;        // buttons, toggles, drop-downs: usable now; others: no group forbids it
    bool Visible = true;             // drawn with some alpha, inside its masks and the screen
    int SortingOrder = 0;            // of its canvas
    Rect ScreenRect;                 // reference pixels, origin top-left, y down
};

// Reads the active UI: every active element of every active canvas, canvases in drawing order,
// each tree depth first.
class UIQuery {
public:
    static std::vector<UIElementInfo> Elements();
    // The same as a JSON array of objects (name, path, kinds, text, fill, toggle, dropdown,
    // interactable, visible, sortingOrder, rect [x, y, w, h]).
    static std::string ToJson();
    // The first active UI element named so, or whose path ends so ("Panel/Ok"; a leading '/'
    // anchors it at a root, as GameObject::MatchesPath reads it), searching the canvas drawn
    // last first (what lies on top). Null if none.
    static GameObject* Find(std::string_view nameOrPath);
    // The centre of an element's rectangle in reference pixels.
    static std::optional<Vec2> ScreenCenter(GameObject* element);
};

} // namespace Engine
