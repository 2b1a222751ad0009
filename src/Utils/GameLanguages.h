#pragma once

#include "Utils/Define.h"

#include <string>
#include <string_view>

// The game's six languages as the engine's text system needs them (locale, shaping script,
// preferred fonts, the store path of each language's font), handed to the engine on first use.
class GameLanguages {
public:
    // Hands the list to the engine (GameApp does it at start-up).
    static void Install();
    // "Fonts/Font_<Language>": the store path of the language's font. Installs the list.
    static std::string FontPath(std::string_view language);
    static std::string FontPath(Define::Language language);
    // The language of a two-letter system language code ("ko"); English for any other.
    static Define::Language OfCode(std::string_view code);
};
