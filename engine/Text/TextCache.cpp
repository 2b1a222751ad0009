/*
 * Get returns a stored rendering when the request's key is known, and otherwise renders, stores
 * and trims. The list holds the entries in order of use and the index points into it, so both must
 * change together.
 */
#include "engine/Text/TextCache.h"

#include "engine/Text/TextRenderer.h"

namespace Engine {

TextCache::TextCache(size_t maxEntries, size_t maxBytes) : _maxEntries(maxEntries), _maxBytes(maxBytes) {}

std::shared_ptr<const RenderedText> TextCache::Get(const TextRequest& request) {
    std::string key = request.Key();
    auto found = _index.find(key);
    if (found != _index.end()) {
        ++_hits;
        // Splicing moves the node without invalidating the iterator kept in the index.
        _entries.splice(_entries.begin(), _entries, found->second);
        return found->second->Text;
    }
    ++_misses;
    auto rendered = std::make_shared<const RenderedText>(TextRenderer::Render(request));
    size_t bytes = static_cast<size_t>(rendered->Width) * rendered->Height * 4;
    _entries.push_front({key, rendered, bytes});
    _index[key] = _entries.begin();
    _bytes += bytes;
    Trim();
    return rendered;
}

void TextCache::Trim() {
    // The entry just added always stays, even when it alone is over the budget.
    while (_entries.size() > 1 && (_entries.size() > _maxEntries || _bytes > _maxBytes)) {
        const Entry& last = _entries.back();
        _bytes -= last.Bytes;
        // The key lives in the list entry, so the index is cleared before pop_back destroys it.
        _index.erase(last.Key);
        _entries.pop_back();
    }
}

void TextCache::Clear() {
    _entries.clear();
    _index.clear();
    _bytes = 0;
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

} // namespace Engine
