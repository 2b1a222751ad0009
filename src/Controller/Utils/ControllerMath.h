#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The arithmetic of the progression rules: 32-bit products and sums that wrap like the rest of the
// power figures, and 32-bit float results turned into 64-bit integers.
namespace ControllerMath {

// a x b in 32 bits (wrapping, never undefined), widened to 64 bits.
inline int64_t Product32(int32_t a, int32_t b) {
    return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)));
}

// a + b in 32 bits, wrapping.
inline int32_t Sum32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Toward zero; values beyond the 64-bit range stay at its ends, NaN gives 0.
inline int64_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable as a float; anything at or above it does not fit.
    constexpr float limit = 9223372036854775808.0f;
    if (value >= limit) return std::numeric_limits<int64_t>::max();
    if (value <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// 0.5 added before truncating.
inline int64_t Round(float value) { return Truncate(value + 0.5f); }

// (percent x 0.01 + 1) x amount in 32-bit floats, truncated; with no percent the amount as it is.
inline int64_t WithPercentBonus(int64_t amount, int64_t percent) {
    if (percent == 0) return amount;
    float factor = static_cast<float>(percent) * 0.01f + 1.0f;
    return Truncate(factor * static_cast<float>(amount));
}

// How many of `count` levels fit below `maxLevel` from `level`: 0 at or above the maximum.
inline int32_t LevelsLeft(int32_t level, int32_t maxLevel, int32_t count) {
    if (level >= maxLevel) return 0;
    return std::min(count, maxLevel - level);
}

} // namespace ControllerMath
