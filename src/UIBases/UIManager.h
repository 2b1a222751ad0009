#pragma once

#include "UIBases/UI_Popup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <string>
#include <typeinfo>
#include <vector>

// The popup stack. Popups draw from sorting order 10 upwards in the order they were opened.
class UIManager {
public:
    static constexpr int FirstPopupOrder = 10;

    template <typename T>
    T* ShowPopupUI(const std::string& name = "") {
        Engine::GameObject* go = Engine::GameObject::Create(name.empty() ? ClassName<T>() : name, &Root());
        T* popup = go->AddComponent<T>();
        PushPopup(popup);
        return popup;
    }

    // Closes the topmost popup; false when none is open.
    bool ClosePopupUI();
    // Closes the topmost popup when any is open (the argument is not compared with it).
    void ClosePopupUI(UI_Popup* popup);
    void CloseAllPopupUI();

    int PopupCount() const { return static_cast<int>(_popupStack.size()); }
    UI_Popup* TopPopup() const;
    std::vector<std::string> PopupNames() const;
    int NextOrder() const { return _order; }

    // The scene object "@UI_Root", made on first use in a scene.
    Engine::GameObject& Root();
    void Clear();

    template <typename T>
    static std::string ClassName() {
        return StripTypeName(typeid(T).name());
    }

private:
    static std::string StripTypeName(const char* mangled);
    void PushPopup(UI_Popup* popup);

    int _order = FirstPopupOrder;
    std::vector<Engine::Ref<UI_Popup>> _popupStack;
};
