#pragma once

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/DbEvent.h"
#include "Data/Utils/DbEventArgs.h"
#include "Data/Utils/DbUserModel.h"

template <typename T = void>
class DbField;

// Base of every observable member of a player record: its own change notification, the Id it
// reports and the record it belongs to.
template <>
class DbField<void> {
public:
    DbField(const DbField&) = delete;
    DbField& operator=(const DbField&) = delete;
    virtual ~DbField() = default;

    DbEvent<DbField<>> ValueChanged;

    // The value as text: numbers in plain decimal, bools "True"/"False", enumerations by member
    // name; a list as a JSON-like array of its elements.
    virtual std::string GetValue() const = 0;

    void OnValueChanged(int32_t id) {
        if (ValueChanged.Empty()) return;
        ValueChanged.Invoke(*this, DbEventArgs(id));
    }

    int32_t Id() const { return _id; }
    DbUserModel<>* Model() const { return _model; }

protected:
    DbField(int32_t id, DbUserModel<>* model) : _id(id), _model(model) {}

    void NotifyModel(int32_t id) {
        if (_model) _model->OnAnyValueChanged(DbEventArgs(id));
    }

    int32_t _id;
    DbUserModel<>* _model;
};

// Value texts of the field types in use.
inline std::string DbValueText(bool v) { return v ? "True" : "False"; }

inline std::string DbValueText(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("NaN");
}

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string DbValueText(T v) { return std::to_string(v); }

template <ReflectedEnum E>
std::string DbValueText(E v) {
    return EnumToText(v);
}

// Reference values (the purchase counters) are shared objects; their text comes from the object.
template <typename T>
std::string DbValueText(const std::shared_ptr<T>& v) {
    return v ? DbValueText(*v) : std::string("null");
}

// One observable value. Every SetValue notifies the field's own handlers and then the owning
// record's, with the field's Id, even when the value is unchanged.
template <typename T>
class DbField : public DbField<> {
public:
    // A field that belongs to no record (the purchase counters, changed in place).
    explicit DbField(T value) : DbField<>(0, nullptr), _value(std::move(value)) {}
    DbField(T value, int32_t id, DbUserModel<>* parent) : DbField<>(id, parent), _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        _value = std::move(value);
        OnValueChanged(_id);
        NotifyModel(_id);
    }

    // Re-targets the field without notifying.
    DbField& SetId(int32_t id, DbUserModel<>* parent) {
        _id = id;
        _model = parent;
        return *this;
    }

    std::string GetValue() const override { return DbValueText(_value); }

private:
    T _value;
};
