#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <functional>
#include <string>
#include <string_view>

// Finding a HUD screen's elements by name (at any depth) and setting their texts.
struct HudParts {
    // Hidden elements too: screens show and hide them.
    static Engine::GameObject* FindObject(Engine::GameObject* root, std::string_view name) {
        if (root == nullptr) return nullptr;
        for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
            if (t->Owner()->Name() == name) return t->Owner();
        return nullptr;
    }
    template <typename T>
    static T* Find(Engine::GameObject* root, std::string_view name) {
        Engine::GameObject* obj = FindObject(root, name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static void SetText(Engine::GameObject* root, std::string_view name, std::string text) {
        if (auto* t = Find<Engine::Text>(root, name)) t->SetText(std::move(text));
    }
    // Runs `action` on a click of the named button.
    static void OnClick(Engine::GameObject* root, std::string_view name, std::function<void()> action);
    // The short notice for menus whose screens are not there yet.
    static void ShowToast();
    static void SetActive(Engine::GameObject* root, std::string_view name, bool active) {
        if (Engine::GameObject* obj = FindObject(root, name)) obj->SetActive(active);
    }
};
