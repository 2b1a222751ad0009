#pragma once

#include <cstdint>
#include <string>

// The language text of `id` for a screen to show (empty, with the id logged, when the loaded
// language table has none).
std::string LanguageText(int32_t id);
