#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Finds an installed font file for a language through fontconfig.
class FontLocator {
public:
    struct Face {
        std::string File;
        int Index = 0; // face inside a collection (.ttc)
        std::string Family;
    };

    // The best installed face that covers the language's sample text: the language's own
    // families first, in its order, then whatever fontconfig picks; nullopt when none covers it.
    static std::optional<Face> ForLanguage(std::string_view language);

    // True when the face has glyphs for every character of the UTF-8 text.
    static bool Covers(const Face& face, std::string_view utf8);
};

} // namespace Engine
