#include "UIBases/UI_Base.h"

#include "Managers/Manager.h"
#include "UIBases/UI_EventHandler.h"

#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

// Splits "GoldText, DiaText" into its two names, trimming spaces and newlines. A name's position
// must equal its enumerator's value, so binding enumerations must keep the default numbering from
// 0. Empty parts are dropped, so a trailing comma adds no entry.
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes size() because start lands there after a trailing comma; the search then
    // finds no further comma and the loop ends.
    while (start <= names.size()) {
        size_t comma = names.find(',', start);
        std::string_view part = names.substr(start, comma == std::string_view::npos ? names.npos : comma - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\n')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\n')) part.remove_suffix(1);
        if (!part.empty()) out.emplace_back(part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Depth first over the object and its active descendants.
Engine::GameObject* FindNamed(Engine::GameObject* go, const std::string& name,
                              const std::function<Engine::Object*(Engine::GameObject*)>& pick, bool& nameSeen) {
    if (go->Name() == name) {
        nameSeen = true;
        // A matching name is not enough: when pick finds no component of the wanted kind, the
        // search goes on below this object and among the others. nameSeen remembers the near miss
        // for the error text.
        if (pick(go)) return go;
    }
    for (Engine::Transform* child : go->GetTransform()->Children()) {
        Engine::GameObject* c = child->Owner();
        // An inactive child hides its whole subtree from binding. The object the search starts
        // from is not tested itself.
        if (!c->ActiveSelf()) continue;
        if (Engine::GameObject* found = FindNamed(c, name, pick, nameSeen)) return found;
    }
    return nullptr;
}

} // namespace

// Shortens a type to its last name part for use in messages; the buffer comes from malloc and is
// released with std::free.
std::string UI_Base::Demangled(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void UI_Base::Awake() { ApplyTextStyles(Owner()); }

void UI_Base::EnsureInit() {
    if (_initialized) return;
    // Set before Init runs, so an Init that reaches EnsureInit again returns at once and does not
    // recurse.
    _initialized = true;
    Init();
}

void UI_Base::ApplyTextStyles(Engine::GameObject* root) {
    auto font = Manager::Font();
    for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(true)) {
        const std::string& style = text->StyleName;
        if (font) text->SetFont(std::const_pointer_cast<Engine::Font>(font));
        std::shared_ptr<const Engine::TextStyle> chosen;
        if (style.find("Caption") != std::string::npos)
            chosen = Manager::CaptionFont();
        else if (style.find("Thin") != std::string::npos)
            chosen = Manager::ThinFont();
        else if (style.find("Outline") != std::string::npos)
            chosen = Manager::OutlineFont();
        else if (style.find("Shadow") != std::string::npos)
            chosen = Manager::ShadowFont();
        else
            chosen = Manager::NormalFont();
        if (chosen) text->SetStyle(chosen);
    }
}

void UI_Base::BindNames(std::type_index key, const std::string& kind, std::string_view names,
                        const std::function<Engine::Object*(Engine::GameObject*)>& pick) {
    // typeid on *this gives the derived screen's class and not UI_Base, so the messages name the
    // actual screen.
    const std::string screen = Demangled(typeid(*this).name());
    // The key is the enumeration's type, so each enumeration can be bound once per instance. A
    // second attempt is logged and leaves the first binding untouched, even if it asks for another
    // kind.
    if (_objects.contains(key)) {
        Engine::Log::Error(screen + ": the " + kind + " elements are bound twice");
        return;
    }
    Bound& bound = _objects[key];
    bound.Kind = kind;
    bound.Names = SplitNames(names);
    for (const std::string& name : bound.Names) {
        bool nameSeen = false;
        Engine::GameObject* go = FindNamed(Owner(), name, pick, nameSeen);
        // A missing element still takes a slot, holding null, so later indices stay right: if
        // GoldText is not found, DiaText is still at 1.
        bound.Items.emplace_back(go ? pick(go) : nullptr);
        if (go) continue;
        std::string what = kind + " '" + name + "'";
        _missing.push_back(what);
        // Tells a wrong kind from a missing name: an object that was seen but lacks the component
        // reads "is not a", otherwise no active object had that name.
        Engine::Log::Error(screen + " (" + Owner()->Name() +
                           "): " + (nameSeen ? "'" + name + "' is not a " + kind : "no active " + what));
    }
}

// An enumeration that was never bound and an index out of range both give null, so callers have to
// check the result.
Engine::Object* UI_Base::Find(std::type_index key, int index) const {
    auto it = _objects.find(key);
    if (it == _objects.end() || index < 0 || index >= static_cast<int>(it->second.Items.size())) return nullptr;
    return it->second.Items[index].Get();
}

void UI_Base::BindEvent(Engine::GameObject* obj, Condition condition, Action action, Define::UIEffect effect,
                        Define::UIEvent type) {
    if (obj == nullptr) return;
    auto* handler = obj->GetOrAddComponent<UI_EventHandler>();
    // The condition is evaluated when the event fires and not at binding. An empty condition
    // counts as true, and an empty action does nothing.
    auto wrapped = [condition = std::move(condition), action = std::move(action)](const UIPointerEvent& e) {
        if (condition && !condition()) return;
        if (action) action(e);
    };
    // Callbacks add up on the handler, but it has a single field for each effect, so the last
    // binding decides. Binding Click and then Down on one object leaves the Down call's effect for
    // the press and the Click call's for the release.
    switch (type) {
    case Define::UIEvent::Click:
        handler->OnClickHandler.Subscribe(wrapped);
        handler->DownEffect = handler->UpEffect = effect;
        break;
    case Define::UIEvent::Down:
        handler->OnPointerDownHandler.Subscribe(wrapped);
        handler->DownEffect = effect;
        break;
    case Define::UIEvent::Up:
        handler->OnPointerUpHandler.Subscribe(wrapped);
        handler->UpEffect = effect;
        break;
    case Define::UIEvent::LongClick:
        handler->OnLongClickHandler.Subscribe(wrapped);
        handler->DownEffect = handler->UpEffect = effect;
        // The next effect after the press's: None gives Bounce, Bounce gives BiBounce, BiBounce nothing.
        handler->LongClickEffect = static_cast<Define::UIEffect>(static_cast<int32_t>(effect) + 1);
        break;
    }
}
