#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Component;
class GameObject;

// Named methods that clip events call. A component type registers its handlers once, by name:
//     Engine::AnimationEvents::Register<Player>("OnAttackHit", &Player::OnAttackHit);
// When an animator (or skeleton animation) passes an event "OnAttackHit", every component of its
// own object that is a Player (or derives from it) gets the call, in component order. Types may
// share a name; each registered type receives it. Registration is for the whole process; the
// same type registering a name again replaces its handler (so doing it per scene is harmless).
class AnimationEvents {
public:
    using Handler = std::function<bool(Component&)>; // false: not this type

    template <class T>
    static void Register(std::string_view name, void (T::*method)()) {
        Register(name, typeid(T), [method](Component& c) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    // handler returns false for components it does not handle; type names the receiver.
    static void Register(std::string_view name, const std::type_info& type, Handler handler);

    // A small number for the name, the same for the whole process (clips resolve theirs when
    // read, so sending looks nothing up by text).
    static int Id(std::string_view name);
    static const std::string& Name(int id);

    // Calls the handlers of the event on the components of obj (not those being destroyed).
    // A handler's exception is logged and the others still run. Returns how many calls were
    // made; an event nobody received is logged once per name and object name.
    static int Send(GameObject& obj, int id);
    static int Send(GameObject& obj, std::string_view name) { return Send(obj, Id(name)); }
};

} // namespace Engine
