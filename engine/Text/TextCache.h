#pragma once

#include "engine/Text/TextRequest.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

// Rendered strings kept by their look, least recently used dropped first, so frames that
// show the same texts render nothing new.
class TextCache {
public:
    explicit TextCache(size_t maxEntries = 512, size_t maxBytes = 64u << 20);

    std::shared_ptr<const RenderedText> Get(const TextRequest& request);

    size_t Hits() const { return _hits; }
    size_t Misses() const { return _misses; }
    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    void ResetCounters() { _hits = _misses = 0; }
    void Clear();

    // The cache the UI text elements share.
    static TextCache& Shared();

private:
    struct Entry {
        std::string Key;
        std::shared_ptr<const RenderedText> Text;
        size_t Bytes;
    };
    void Trim();

    size_t _maxEntries;
    size_t _maxBytes;
    size_t _bytes = 0;
    size_t _hits = 0;
    size_t _misses = 0;
    std::list<Entry> _entries; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

} // namespace Engine
