#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbFieldConverter.h"
#include "Data/Utils/DbUserError.h"

// An observable list whose elements are observable fields of their own.
template <typename T>
class DbFieldList : public DbField<> {
public:
    using Elements = std::vector<std::unique_ptr<DbField<T>>>;

    // Every element carries the list's Id and record.
    DbFieldList(const std::vector<T>& values, int32_t id, DbUserModel<>* parent) : DbField<>(id, parent) {
        _value.reserve(values.size());
        for (const T& v : values) _value.push_back(std::make_unique<DbField<T>>(v, id, parent));
    }

    // The live list. Appending to it directly notifies nobody.
    Elements& Value() { return _value; }
    const Elements& Value() const { return _value; }

    // Replaces the whole list, then notifies the list's handlers and the record's.
    void SetValue(Elements elements) {
        _value = std::move(elements);
        OnValueChanged(_id);
        NotifyModel(_id);
    }

    // Assigns one element (its own and the record's notifications, with the element's Id), then
    // notifies the list's handlers and the record's again, with the list's Id.
    void SetValue(int32_t index, T value) {
        At(index).SetValue(std::move(value));
        OnValueChanged(_id);
        NotifyModel(_id);
    }

    DbField<T>& At(int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= _value.size())
            throw DbUserError("DbFieldList: index " + std::to_string(index) + " is out of range (" +
                              std::to_string(_value.size()) + " elements)");
        return *_value[static_cast<size_t>(index)];
    }

    int32_t Count() const { return static_cast<int32_t>(_value.size()); }

    // The element count is read once: elements appended by the action are not visited.
    void ForEach(const std::function<void(const T&)>& action) const {
        size_t count = _value.size();
        for (size_t i = 0; i < count; ++i) action(_value[i]->Value());
    }

    std::vector<T> ToList() const {
        std::vector<T> values;
        values.reserve(_value.size());
        for (const auto& element : _value) values.push_back(element->Value());
        return values;
    }

    // Re-targets the list itself; its elements keep their own Id and record.
    DbFieldList& SetId(int32_t id, DbUserModel<>* parent) {
        _id = id;
        _model = parent;
        return *this;
    }

    std::string GetValue() const override {
        std::string text = "[";
        for (size_t i = 0; i < _value.size(); ++i) {
            if (i) text += ',';
            text += DbFieldConverter::Write(_value[i].get());
        }
        return text + "]";
    }

private:
    Elements _value;
};
