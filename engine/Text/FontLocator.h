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

    // The best installed face that covers the language's characters; nullopt when none does.
    // Korean, Japanese and Chinese prefer their Noto Sans CJK faces; Latin languages use the
    // Korean CJK face too (it carries full Latin), so player-typed CJK names still show.
    static std::optional<Face> ForLanguage(std::string_view language);

    // True when the face has glyphs for every character of the UTF-8 text.
    static bool Covers(const Face& face, std::string_view utf8);
};

} // namespace Engine
