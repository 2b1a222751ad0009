#include "UIBases/UIManager.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string UIManager::StripTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Engine::GameObject& UIManager::Root() {
    Engine::GameObject* root = Engine::GameObject::Find("@UI_Root");
    if (root == nullptr) root = Engine::GameObject::Create("@UI_Root");
    return *root;
}

void UIManager::PushPopup(UI_Popup* popup) {
    _popupStack.emplace_back(popup);
    ++_order;
}

UI_Popup* UIManager::TopPopup() const { return _popupStack.empty() ? nullptr : _popupStack.back().Get(); }

std::vector<std::string> UIManager::PopupNames() const {
    std::vector<std::string> names;
    for (const auto& p : _popupStack)
        if (p) names.push_back(p->Owner()->Name());
    return names;
}

bool UIManager::ClosePopupUI() {
    // A popup whose object went away with its scene is no longer open.
    while (!_popupStack.empty() && !_popupStack.back()) {
        _popupStack.pop_back();
        --_order;
    }
    if (_popupStack.empty()) return false;
    UI_Popup* popup = _popupStack.back().Get();
    _popupStack.pop_back();
    --_order;
    popup->WhenPopupClosed();
    Engine::GameObject::Destroy(popup->Owner());
    return true;
}

void UIManager::ClosePopupUI(UI_Popup*) { ClosePopupUI(); }

void UIManager::CloseAllPopupUI() {
    while (ClosePopupUI()) {}
}

void UIManager::Clear() {
    CloseAllPopupUI();
    _order = FirstPopupOrder;
}
