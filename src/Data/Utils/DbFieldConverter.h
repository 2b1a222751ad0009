#pragma once

#include <string>
#include <string_view>

#include "Data/Utils/DbField.h"

// Writes fields as their value text, unquoted; fields are never read back from JSON (the save
// copies plain values out of the records instead).
class DbFieldConverter {
public:
    static std::string Write(const DbField<>* field);
    // Always throws DbFieldConverter::NotImplemented.
    [[noreturn]] static void Read(std::string_view json);

    class NotImplemented : public std::runtime_error {
    public:
        NotImplemented();
    };
};
