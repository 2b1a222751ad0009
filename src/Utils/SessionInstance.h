#pragma once

#include "Utils/SessionState.h"

// The live instance of a component T that the game reaches by name (the camera, the login screen),
// kept in the current session: set when it wakes, forgotten when it goes, never seen by another
// session.
template <typename T>
class SessionInstance {
public:
    static T* Get() {
        const Slot* slot = SessionState::Current().Find<Slot>();
        return slot ? slot->Value : nullptr;
    }
    static void Set(T* instance) { SessionState::Current().Get<Slot>().Value = instance; }
    // Forgets `instance` if it is the one kept; a newer one stays.
    static void Forget(const T* instance) {
        if (Slot* slot = SessionState::Current().Find<Slot>(); slot && slot->Value == instance) slot->Value = nullptr;
    }

private:
    struct Slot {
        T* Value = nullptr;
    };
};
