#pragma once

// Small helpers the screens share.
namespace Functions {
// The condition of elements that are always active.
inline bool TrueCondition() { return true; }
} // namespace Functions
