/*
 * Converts anchors to and from their names through one table.
 */
#include "engine/UI/TextAnchor.h"

namespace Engine {

namespace {
// Must keep the enum's order, since the enum value is the index: MiddleRight is 5.
constexpr const char* Names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

std::optional<TextAnchor> ParseTextAnchor(std::string_view name) {
    for (int i = 0; i < 9; ++i)
        if (name == Names[i]) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

const char* TextAnchorName(TextAnchor a) { return Names[static_cast<int>(a)]; }

} // namespace Engine
