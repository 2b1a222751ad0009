#pragma once

#include "engine/Core/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class Texture;
struct RenderedText;

// Packs rendered texts into a few shared pictures, so a screen of many labels draws them in one
// batch instead of one texture each. Texts go onto shelves of the current page; when it is
// full the next page is used, and once every page has been used the oldest is wiped and filled
// again (its texts are packed anew when they are next drawn). A text too big for a page is not
// packed: it is drawn from its own picture.
class TextAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 4;

    struct Placed {
        const Texture* Page = nullptr;
        Rect Uv; // in [0, 1]
    };

    // Where the text's picture is in a page (packing it now if it is not there), or nullopt.
    std::optional<Placed> Place(const std::shared_ptr<const RenderedText>& text);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    // Pages wiped for reuse since start.
    std::uint64_t Wipes() const { return _wipes; }
    void Clear();

    static TextAtlas& Shared();

private:
    struct Page {
        std::shared_ptr<Texture> Picture;
        int X = 0, ShelfY = 0, ShelfHeight = 0;
        std::uint64_t Generation = 0;
    };
    struct Entry {
        std::weak_ptr<const RenderedText> Text;
        int PageIndex = 0;
        std::uint64_t Generation = 0;
        Rect Uv;
    };
    bool Fit(Page& page, int w, int h, int& x, int& y);
    Page& NewOrRecycledPage();

    std::vector<Page> _pages;
    int _current = -1;
    std::uint64_t _wipes = 0;
    std::unordered_map<const RenderedText*, Entry> _entries;
};

} // namespace Engine
