#pragma once

#include "Controller/ControllerRegistry.h"
#include "Utils/Singleton.h"

// Base of the controllers: a Singleton whose instance tests can drop (ControllerRegistry).
template <typename T>
class Controller : public Singleton<T> {
protected:
    Controller() {
        ControllerRegistry::AddReset([] { Singleton<T>::ResetForTests(); });
    }
};
