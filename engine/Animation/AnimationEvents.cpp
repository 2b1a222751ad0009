/*
 * Gives event names small process-wide numbers and calls the handlers filed under a number on an
 * object's components. Id hands out the number, Register stores a handler in the list at that
 * number, and Send tries that list on one component after another. They share one registry, built
 * on first use, and nothing here locks it.
 */
#include "engine/Animation/AnimationEvents.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"

#include <set>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct EventRegistry {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""}; // id 0 is no event
    struct Entry {
        std::type_index Type;
        AnimationEvents::Handler Call;
    };
    std::vector<std::vector<Entry>> handlers{{}};
    std::set<std::pair<int, std::string>> unheard; // reported (event, object name)
};

EventRegistry& R() {
    static EventRegistry r;
    return r;
}

} // namespace

int AnimationEvents::Id(std::string_view name) {
    auto& r = R();
    std::string key(name);
    if (auto it = r.ids.find(key); it != r.ids.end()) return it->second;
    // The next number is the current size of names. Both names and handlers grow by one below, so
    // one id indexes either; with slot 0 reserved, the first name gets 1 and the second 2.
    int id = static_cast<int>(r.names.size());
    r.ids.emplace(key, id);
    r.names.push_back(key);
    r.handlers.emplace_back();
    return id;
}

const std::string& AnimationEvents::Name(int id) {
    auto& r = R();
    return id > 0 && id < static_cast<int>(r.names.size()) ? r.names[static_cast<std::size_t>(id)] : r.names[0];
}

void AnimationEvents::Register(std::string_view name, const std::type_info& type, Handler handler) {
    int id = Id(name);
    // Taken after Id, which may append to handlers and move its elements; a reference taken
    // earlier could dangle.
    auto& list = R().handlers[static_cast<std::size_t>(id)];
    for (auto& entry : list) {
        if (entry.Type == std::type_index(type)) {
            entry.Call = std::move(handler);
            return;
        }
    }
    list.push_back({std::type_index(type), std::move(handler)});
}

int AnimationEvents::Send(GameObject& obj, int id) {
    auto& r = R();
    if (id <= 0 || id >= static_cast<int>(r.handlers.size())) return 0;
    // A handler may add components or register more handlers: walk what was there.
    const std::size_t handlerCount = r.handlers[static_cast<std::size_t>(id)].size();
    // A handler may destroy obj, so this is tested after each call and before each component is
    // fetched.
    Ref<GameObject> alive(&obj);
    int calls = 0;
    const std::size_t componentCount = obj.ComponentCount();
    for (std::size_t i = 0; i < componentCount && alive; ++i) {
        Component* c = obj.ComponentAt(i);
        if (c->DestroyRequested()) continue;
        for (std::size_t h = 0; h < handlerCount; ++h) {
            try {
                if (r.handlers[static_cast<std::size_t>(id)][h].Call(*c)) ++calls;
            } catch (const std::exception& e) {
                Log::Error("animation event \"" + Name(id) + "\" on \"" + obj.Name() + "\" failed: " + e.what());
                // A handler that threw still counts as a receiver, so the event is not also
                // reported as having none.
                ++calls;
            } catch (...) {
                Log::Error("animation event \"" + Name(id) + "\" on \"" + obj.Name() + "\" failed");
                ++calls;
            }
            if (!alive) break;
        }
    }
    // emplace reports an insertion only the first time for this pair, which keeps an event sent
    // again and again from flooding the log.
    if (calls == 0 && alive && r.unheard.emplace(id, obj.Name()).second)
        Log::Warning("animation event \"" + Name(id) + "\" on \"" + obj.Name() + "\" has no receiver");
    return calls;
}

} // namespace Engine
