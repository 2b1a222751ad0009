#pragma once

#include "Utils/SessionState.h"

#include <memory>

// The instance of T in the current game session (SessionState), made on first use and destroyed
// with the session: a new run or test starts from a new one.
template <typename T>
class Singleton {
public:
    static T& I() {
        return SessionState::Current().GetOr<T>([] { return std::unique_ptr<T>(new T()); });
    }

    // Tests only: drops the instance so that the next I() makes a new one.
    static void ResetForTests() { SessionState::Current().Drop<T>(); }

protected:
    Singleton() = default;
};
