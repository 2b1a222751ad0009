#include "engine/UI/TextAtlas.h"

#include "engine/Graphics/Texture.h"
#include "engine/Text/TextRequest.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr int Gap = 2; // transparent pixels between texts, so filtering never reads a neighbour
}

TextAtlas& TextAtlas::Shared() {
    static TextAtlas atlas;
    return atlas;
}

// The pages own their textures, so Page pointers from earlier Place calls must not be used after
// this.
void TextAtlas::Clear() {
    _pages.clear();
    _entries.clear();
    _current = -1;
}

// Moves the cursor even when it then fails. With widths of 300, texts start at 0, 302 and 604; a
// fourth would reach 1206, past 1024, so it opens a shelf below the tallest text plus the gap.
bool TextAtlas::Fit(Page& page, int w, int h, int& x, int& y) {
    if (page.X + w > PageSize) { // next shelf
        page.ShelfY += page.ShelfHeight + Gap;
        page.X = 0;
        page.ShelfHeight = 0;
    }
    if (page.ShelfY + h > PageSize || w > PageSize) return false;
    x = page.X;
    y = page.ShelfY;
    page.X += w + Gap;
    page.ShelfHeight = std::max(page.ShelfHeight, h);
    return true;
}

TextAtlas::Page& TextAtlas::NewOrRecycledPage() {
    if (static_cast<int>(_pages.size()) < MaxPages) {
        Page page;
        page.Picture = Texture::Blank(PageSize, PageSize);
        _pages.push_back(std::move(page));
        _current = static_cast<int>(_pages.size()) - 1;
        return _pages.back();
    }
    _current = (_current + 1) % MaxPages;
    Page& page = _pages[_current];
    page.Picture->Clear();
    page.Picture->Touch();
    page.X = page.ShelfY = page.ShelfHeight = 0;
    ++page.Generation;
    ++_wipes;
    return page;
}

std::optional<TextAtlas::Placed> TextAtlas::Place(const std::shared_ptr<const RenderedText>& text) {
    if (!text || !text->Image || !text->Image->HasPixels()) return std::nullopt;
    const int w = text->Image->Width(), h = text->Image->Height();
    if (w + Gap > PageSize || h + Gap > PageSize) return std::nullopt;
    if (auto it = _entries.find(text.get()); it != _entries.end()) {
        const Entry& e = it->second;
        if (!e.Text.expired() && e.Text.lock() == text && e.Generation == _pages[e.PageIndex].Generation)
            return Placed{_pages[e.PageIndex].Picture.get(), e.Uv};
        _entries.erase(it);
    }
    int x = 0, y = 0;
    if (_current < 0 || !Fit(_pages[_current], w, h, x, y)) {
        Page& fresh = NewOrRecycledPage();
        if (!Fit(fresh, w, h, x, y)) return std::nullopt;
        // Forget what lived on a wiped page.
        std::erase_if(_entries, [this](const auto& kv) {
            return kv.second.PageIndex == _current && kv.second.Generation != _pages[_current].Generation;
        });
    }
    Page& page = _pages[_current];
    // A plain copy of the pixels, alpha included.
    page.Picture->CopyFrom(*text->Image, x, y);
    page.Picture->Touch();
    constexpr float k = 1.0f / PageSize;
    Entry entry{text, _current, page.Generation, Rect(x * k, y * k, w * k, h * k)};
    _entries[text.get()] = entry;
    return Placed{page.Picture.get(), entry.Uv};
}

} // namespace Engine
