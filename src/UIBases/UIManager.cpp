/*
 * Creates screens from templates and tracks the open ones through references that turn false once
 * their object is gone. Popups form a stack whose sorting orders run without gaps from
 * FirstPopupOrder, and _order is the one the next popup gets. Opening and closing a popup first
 * drop the dead entries, so that count matches the live stack. Scene UIs and single UIs are kept
 * in separate containers and take no part in the ordering.
 */
#include "UIBases/UIManager.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

// Gives the bare class name that template paths use, so "Game::ShopPopup" becomes "ShopPopup". The
// demangler allocates with malloc, hence std::free as the deleter. If demangling fails, the raw
// name is used.
std::string UIManager::StripTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Looked up by name on every call and not cached, so no pointer to a root from an earlier scene is
// kept.
Engine::GameObject& UIManager::Root() {
    Engine::GameObject* root = Engine::GameObject::Find("@UI_Root");
    if (root == nullptr) root = Engine::GameObject::Create("@UI_Root");
    return *root;
}

// Falls back to a bare object, so the callers can add their component without a null check and a
// missing template shows up only in the log.
Engine::GameObject* UIManager::Make(const std::string& folder, const std::string& name, Engine::GameObject* parent) {
    if (Engine::GameObject* go = Manager::Resource().Instantiate(folder + name, 1, parent->GetTransform())) return go;
    Engine::Log::Error("no screen template Prefabs/" + folder + name);
    return Engine::GameObject::Create(name, parent);
}

// Unlike Make, the parent may be null here, and the item then stays unattached.
Engine::GameObject* UIManager::MakeItem(const std::string& folder, const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Manager::Resource().Instantiate(folder + name);
    if (go == nullptr) {
        Engine::Log::Error("no UI template Prefabs/" + folder + name);
        go = Engine::GameObject::Create(name);
    }
    if (parent) go->GetTransform()->SetParent(parent, true);
    return go;
}

void UIManager::SetCanvas(Engine::GameObject* obj, bool needRaycast, bool sort) {
    auto* canvas = obj->GetOrAddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetRaycast(needRaycast);
    auto* scaler = obj->GetOrAddComponent<Engine::CanvasScaler>();
    scaler->ReferenceResolution = {Define::Resolution.X, Define::Resolution.Y};
    scaler->Match = 0;
    // With sort set the order is left alone, because PushPopup assigns it.
    if (!sort) canvas->SetSortingOrder(0);
}

// With two live popups at 10 and 11, the new one gets 12 and _order becomes 13.
void UIManager::PushPopup(UI_Popup* popup) {
    DropGonePopups();
    _popupStack.emplace_back(popup);
    popup->Owner()->GetOrAddComponent<Engine::Canvas>()->SetSortingOrder(_order);
    ++_order;
}

// A popup whose object went away with its scene is no longer open.
void UIManager::DropGonePopups() {
    std::erase_if(_popupStack, [](const Engine::Ref<UI_Popup>& p) { return !p; });
    // Recomputed from the stack size, so orders given up by vanished popups are used again. The
    // canvases of the remaining popups are not renumbered here.
    _order = FirstPopupOrder + static_cast<int>(_popupStack.size());
}

int UIManager::PopupCount() const {
    int n = 0;
    // Being const, this cannot prune the stack, so dead entries are skipped while counting.
    for (const auto& p : _popupStack) n += p ? 1 : 0;
    return n;
}

UI_Popup* UIManager::TopPopup() const {
    for (auto it = _popupStack.rbegin(); it != _popupStack.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

std::vector<std::string> UIManager::PopupNames() const {
    std::vector<std::string> names;
    for (const auto& p : _popupStack)
        if (p) names.push_back(p->Owner()->Name());
    return names;
}

// The popup leaves the stack before WhenPopupClosed runs, so a callback that opens or closes
// popups sees a stack without it.
bool UIManager::ClosePopupUI() {
    DropGonePopups();
    if (_popupStack.empty()) return false;
    UI_Popup* popup = _popupStack.back().Get();
    _popupStack.pop_back();
    --_order;
    // The callback may destroy the popup itself. This reference then turns false, and the object
    // is not destroyed a second time.
    Engine::Ref<UI_Popup> alive(popup);
    popup->WhenPopupClosed();
    if (alive) Manager::Resource().Destroy(popup->Owner());
    return true;
}

void UIManager::ClosePopupUI(UI_Popup*) { ClosePopupUI(); }

// Dead entries are dropped first, so each popup reached in the loop below still has an owner.
bool UIManager::CloseThisPopupUI(UI_Popup* popup) {
    DropGonePopups();
    auto it = std::find_if(_popupStack.begin(), _popupStack.end(),
                           [popup](const Engine::Ref<UI_Popup>& p) { return p.Get() == popup; });
    if (popup == nullptr || it == _popupStack.end()) return false;
    it = _popupStack.erase(it);
    // Closes the gap the popup leaves: with orders 10, 11 and 12, closing the one at 11 moves 12
    // down to 11, and _order goes from 13 to 12.
    for (; it != _popupStack.end(); ++it)
        if (auto* canvas = (*it)->Owner()->GetComponent<Engine::Canvas>())
            canvas->SetSortingOrder(canvas->SortingOrder() - 1);
    --_order;
    Engine::Ref<UI_Popup> alive(popup);
    popup->WhenPopupClosed();
    if (alive) Manager::Resource().Destroy(popup->Owner());
    return true;
}

void UIManager::CloseAllPopupUI() {
    // Ends only when the stack is empty, so a popup opened by a closing callback is closed as
    // well.
    while (ClosePopupUI()) {}
}

void UIManager::CloseSceneUI(UI_Scene* ui) {
    if (ui == nullptr) return;
    // Also clears out entries whose object is already gone. The object is destroyed below even if
    // it was not in the list.
    std::erase_if(_sceneUIs, [ui](const Engine::Ref<UI_Scene>& s) { return !s || s.Get() == ui; });
    Manager::Resource().Destroy(ui->Owner());
}

int UIManager::SceneUICount() const {
    int n = 0;
    for (const auto& s : _sceneUIs) n += s ? 1 : 0;
    return n;
}

Engine::GameObject* UIManager::SingleObject(const std::string& name) const {
    auto it = _singleUIs.find(name);
    // A registered name whose object is gone gives null, which makes ShowSingleUI build a new one
    // and replace the entry.
    return it != _singleUIs.end() && it->second ? it->second->Owner() : nullptr;
}

void UIManager::CloseSingleUI(UI_Scene* ui) {
    if (ui) Manager::Resource().Destroy(ui->Owner());
}

void UIManager::Clear() {
    // Popups are closed one by one so that their callbacks run; the scene UIs are merely
    // forgotten. The single UIs stay registered.
    CloseAllPopupUI();
    _sceneUIs.clear();
    _order = FirstPopupOrder;
}
