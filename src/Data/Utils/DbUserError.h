#pragma once

#include <stdexcept>
#include <string>

// A failed lookup or build of player records: a missing key, a duplicate key, a list index out of
// range. The message names the record class and the key.
class DbUserError : public std::runtime_error {
public:
    explicit DbUserError(const std::string& message) : std::runtime_error(message) {}
};
