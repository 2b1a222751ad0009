#pragma once

#include "UIBases/UI_Popup.h"
#include "UIBases/UI_Scene.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {
class Transform;
}

// Makes screens from their templates and keeps them: the popup stack (sorting orders from 10
// upwards in the order the popups were opened), the scene-wide UIs (order 0), the single UIs by
// name, list items and world-space UIs. Templates live under "Prefabs/UI/Popup", "UI/Scene",
// "UI/SubItem" and "UI/WorldSpace", named after the screen's class unless a name is given.
class UIManager {
public:
    static constexpr int FirstPopupOrder = 10;

    // A screen-space canvas over everything, scaled from 922 x 2048 matching the width; taking
    // pointers when needRaycast. Without sort the order is 0; with it the order is left alone.
    void SetCanvas(Engine::GameObject* obj, bool needRaycast, bool sort);

    template <typename T>
    T* ShowPopupUI(const std::string& name = "") {
        Engine::GameObject* go = Make("UI/Popup/", name.empty() ? ClassName<T>() : name, &Root());
        T* popup = go->GetOrAddComponent<T>();
        PushPopup(popup);
        return popup;
    }
    // The T component of the topmost popup, or null (none open, or the top one is not a T).
    template <typename T>
    T* GetPopupUI() const {
        UI_Popup* top = TopPopup();
        return top ? top->Owner()->GetComponent<T>() : nullptr;
    }
    // Closes the topmost popup; false when none is open.
    bool ClosePopupUI();
    // Closes the topmost popup when any is open (the argument is not compared with it).
    void ClosePopupUI(UI_Popup* popup);
    // Closes exactly this popup wherever it lies in the stack (those above it move down one
    // order); false when it is not open. For popups that close themselves on a timer, so they
    // never close the screen the player opened over them.
    bool CloseThisPopupUI(UI_Popup* popup);
    void CloseAllPopupUI();

    template <typename T>
    T* ShowSceneUI(const std::string& name = "") {
        Engine::GameObject* go = Make("UI/Scene/", name.empty() ? ClassName<T>() : name, &Root());
        T* ui = go->GetOrAddComponent<T>();
        _sceneUIs.emplace_back(ui);
        return ui;
    }
    // The T component of the first scene UI (in showing order) that has one, or null.
    template <typename T>
    T* GetSceneUI() const {
        for (const auto& ui : _sceneUIs)
            if (ui)
                if (T* found = ui->Owner()->template GetComponent<T>()) return found;
        return nullptr;
    }
    void CloseSceneUI(UI_Scene* ui);

    // The single UI of that name, made once; a closed one is shown again, one whose object is
    // gone is made anew.
    template <typename T>
    T* ShowSingleUI(const std::string& name = "") {
        const std::string key = name.empty() ? ClassName<T>() : name;
        if (Engine::GameObject* go = SingleObject(key)) {
            T* ui = go->GetOrAddComponent<T>();
            go->SetActive(true);
            return ui;
        }
        Engine::GameObject* go = Make("UI/Scene/", key, &Root());
        T* ui = go->GetOrAddComponent<T>();
        _singleUIs[key] = Engine::Ref<UI_Scene>(ui);
        return ui;
    }
    // Removes the single UI's object; its name stays registered.
    void CloseSingleUI(UI_Scene* ui);

    // A list item, attached to parent when one is given.
    template <typename T>
    T* MakeSubItem(Engine::Transform* parent = nullptr, const std::string& name = "") {
        return MakeItem("UI/SubItem/", name.empty() ? ClassName<T>() : name, parent)->template GetOrAddComponent<T>();
    }
    // A UI placed among the world's objects (its canvas still draws over the world: the engine's
    // canvases are screen-space only).
    template <typename T>
    T* MakeWorldSpace(Engine::Transform* parent = nullptr, const std::string& name = "") {
        return MakeItem("UI/WorldSpace/", name.empty() ? ClassName<T>() : name, parent)
            ->template GetOrAddComponent<T>();
    }

    int PopupCount() const;
    UI_Popup* TopPopup() const;
    // The open popups' names, bottom first.
    std::vector<std::string> PopupNames() const;
    int NextOrder() const { return _order; }
    int SceneUICount() const;

    // The scene object "@UI_Root", made on first use in a scene.
    Engine::GameObject& Root();
    // Closes every popup and forgets the scene UIs (their objects go with the scene).
    void Clear();

    template <typename T>
    static std::string ClassName() {
        return StripTypeName(typeid(T).name());
    }

private:
    static std::string StripTypeName(const char* mangled);
    // A copy of "Prefabs/" + folder + name under parent; a bare object named so (and an error in
    // the log) when the template is missing.
    static Engine::GameObject* Make(const std::string& folder, const std::string& name, Engine::GameObject* parent);
    static Engine::GameObject* MakeItem(const std::string& folder, const std::string& name, Engine::Transform* parent);
    void PushPopup(UI_Popup* popup);
    void DropGonePopups();
    Engine::GameObject* SingleObject(const std::string& name) const;

    int _order = FirstPopupOrder;
    std::vector<Engine::Ref<UI_Popup>> _popupStack;
    std::vector<Engine::Ref<UI_Scene>> _sceneUIs;
    std::map<std::string, Engine::Ref<UI_Scene>> _singleUIs;
};
