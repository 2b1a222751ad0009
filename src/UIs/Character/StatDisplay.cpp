/*
 * Multiplies in double, since float is exact only up to 16,777,216, then formats.
 */
#include "UIs/Character/StatDisplay.h"

#include "Utils/NumberFormat.h"

std::string StatDisplay::Value(int64_t value, float multiply, const std::string& form) {
    return NumberFormat::Format(static_cast<double>(value) * static_cast<double>(multiply), form);
}
