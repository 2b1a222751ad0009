#pragma once

#include <utility>

#include "engine/Core/Event.h"

template <typename T = void>
class ControllerField;

// An observable value a controller or the field manager keeps in memory. It is never saved, and its
// change notification carries only the field itself.
template <>
class ControllerField<void> {
public:
    ControllerField(const ControllerField&) = delete;
    ControllerField& operator=(const ControllerField&) = delete;
    virtual ~ControllerField() = default;

    // Raised after every assignment, also of an equal value. Handlers run synchronously, inside it.
    Engine::Event<ControllerField<>&> ValueChanged;

    void OnValueChanged() {
        if (ValueChanged.Empty()) return;
        ValueChanged.Invoke(*this);
    }

protected:
    ControllerField() = default;
};

template <typename T>
class ControllerField : public ControllerField<> {
public:
    // The initial value notifies nobody.
    explicit ControllerField(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    // No comparison with the old value: listeners hear every assignment.
    void SetValue(T value) {
        _value = std::move(value);
        OnValueChanged();
    }

private:
    T _value;
};
