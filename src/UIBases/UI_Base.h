#pragma once

#include "UIBases/UIBinding.h"
#include "UIBases/UIPointerEvent.h"
#include "Utils/Define.h"

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The base of every screen and list item: binds its child elements by the member names of the
// binding enumerations the screen declares (UI_BINDING), dresses its texts in the language's
// styles, and attaches pointer callbacks.
class UI_Base : public Engine::Component {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void(const UIPointerEvent&)>;

    virtual void Init() = 0;

    // Finds the elements of kind K (Engine::GameObject for plain objects, or a component type)
    // named by E's members. A member that names no active element of that kind is logged as an
    // error naming the screen, the element and the kind, and is kept in MissingBindings().
    template <class K, class E>
    void Bind() {
        BindNames(std::type_index(typeid(E)), KindName<K>(), UiBindingNames(E{}),
                  [](Engine::GameObject* go) -> Engine::Object* {
                      if constexpr (std::is_same_v<K, Engine::GameObject>)
                          return go;
                      else if constexpr (std::is_same_v<K, Engine::Transform>)
                          return go->GetTransform();
                      else
                          return go->GetComponent<K>();
                  });
    }

    // The element bound at index, or null when E was never bound or the element was not found.
    template <class K, class E>
    K* Get(E index) const {
        Engine::Object* found = Find(std::type_index(typeid(E)), static_cast<int>(index));
        return found ? dynamic_cast<K*>(found) : nullptr;
    }

    // "Kind 'Name'" of every element a Bind call did not find, in binding order.
    const std::vector<std::string>& MissingBindings() const { return _missing; }

    // Attaches a pointer callback to obj: action runs only when condition() holds at that moment;
    // the press effect plays either way. Every call adds one more callback.
    static void BindEvent(Engine::GameObject* obj, Condition condition, Action action,
                          Define::UIEffect effect = Define::UIEffect::None,
                          Define::UIEvent type = Define::UIEvent::Click);

    // Sets every text's font to the language's and its style by the kind its style names
    // ("Thin", "Outline", "Shadow", else Normal, tested in that order).
    static void ApplyTextStyles(Engine::GameObject* root);

    // Runs Init once; Start does it for screens that were not set up earlier.
    void EnsureInit();
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override;
    void Start() override { EnsureInit(); }

private:
    struct Bound {
        std::string Kind;
        std::vector<std::string> Names;
        std::vector<Engine::Ref<Engine::Object>> Items;
    };

    template <class K>
    static std::string KindName() {
        if constexpr (std::is_same_v<K, Engine::GameObject>)
            return "object";
        else
            return Demangled(typeid(K).name());
    }
    static std::string Demangled(const char* name);

    void BindNames(std::type_index key, const std::string& kind, std::string_view names,
                   const std::function<Engine::Object*(Engine::GameObject*)>& pick);
    Engine::Object* Find(std::type_index key, int index) const;

    std::map<std::type_index, Bound> _objects;
    std::vector<std::string> _missing;
    bool _initialized = false;
};
