#pragma once

#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine

// The tab strip of a popup: the open tab's button sits inside the highlighted "SelectedTab" slot
// among the other buttons under "TabParent", its label larger and its view shown. A tab's number
// is its position in the strip; a tab without a view only moves the highlight.
class TabStrip {
public:
    static constexpr int OpenLabelSize = 40;
    static constexpr int ClosedLabelSize = 35;
    static constexpr int None = -1;

    struct Tab {
        Engine::GameObject* Button = nullptr;
        Engine::Text* Label = nullptr;
        Engine::GameObject* View = nullptr;
    };

    TabStrip() = default;
    TabStrip(Engine::Transform* selectedTab, Engine::Transform* tabParent, std::vector<Tab> tabs);

    // Opens tab number `tab`; false (nothing changes) when it is open already or out of range.
    bool Open(int tab);
    int Current() const { return _current; }

private:
    Engine::Transform* _selected = nullptr;
    Engine::Transform* _parent = nullptr;
    std::vector<Tab> _tabs;
    int _current = None;
};
