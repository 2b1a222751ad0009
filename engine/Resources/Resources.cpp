#include "engine/Resources/Resources.h"

#include "engine/Core/Log.h"

#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

using CacheKey = std::pair<std::type_index, std::string>;
using CacheQuery = std::pair<std::type_index, std::string_view>;

// Orders keys and lets a lookup go by a view of the path, so a hit allocates nothing.
struct CacheOrder {
    using is_transparent = void;
    static CacheQuery View(const CacheKey& k) { return {k.first, k.second}; }
    static CacheQuery View(const CacheQuery& q) { return q; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        // Compares type first, then path. Stored keys and queries go through the same view, so
        // both sort alike, as the map's lookup requires.
        return View(a) < View(b);
    }
};

// The cache's untyped pointers still destroy the right type, because a shared_ptr remembers its
// deleter.
struct StoreState {
    std::vector<std::filesystem::path> overrides;
    std::vector<std::filesystem::path> roots;
    std::map<CacheKey, std::shared_ptr<void>, CacheOrder> cache;
    std::set<std::string> reported;
};

StoreState& State() {
    static StoreState store;
    return store;
}

} // namespace

// The cache can stay: a new root is searched last, so it can't shadow a file already found, and
// misses are not cached.
void Resources::AddRoot(const std::filesystem::path& dir) { State().roots.push_back(dir); }

void Resources::PushOverrideRoot(const std::filesystem::path& dir) {
    State().overrides.push_back(dir);
    // A cached resource may now be shadowed by a file under the new root.
    State().cache.clear();
}

void Resources::ClearOverrideRoots() {
    State().overrides.clear();
    State().cache.clear();
}

std::vector<std::filesystem::path> Resources::Roots() {
    std::vector<std::filesystem::path> all = State().overrides;
    all.insert(all.end(), State().roots.begin(), State().roots.end());
    return all;
}

// Also forgets the reported paths, so a missing one is logged again.
void Resources::Reset() { State() = StoreState{}; }

void Resources::UnloadUnused(std::string_view folder) {
    auto& cache = State().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.use_count() == 1 && std::string_view(it->first.second).starts_with(folder))
            it = cache.erase(it);
        else
            ++it;
    }
}

std::string Resources::Normalize(std::string_view path) {
    std::string out;
    size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. "a\b/./c" gives "a/b/c"; a ".."
    // part rejects the path even in "a/../b".
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return {};
        if (part.find(':') != std::string_view::npos) return {}; // drive letters and URLs are not store paths
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    return out;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     const std::vector<std::string>& extensions) {
    std::string normal = Normalize(path);
    if (normal.empty()) return std::nullopt;
    for (const auto& root : Roots()) {
        for (const auto& ext : extensions) {
            // The extension is appended, not replaced: "a.b" with ".json" looks for "a.b.json".
            std::filesystem::path candidate = root / (normal + ext);
            std::error_code error;
            // With an error code, a path that can't be queried counts as not found instead of
            // throwing.
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

void Resources::ReportMissing(std::string_view path) {
    // Keyed by path alone, so a path missed under two types is logged once.
    auto [it, added] = State().reported.insert(std::string(path));
    if (added) Log::Warning("resource not found: \"" + *it + "\"");
}

size_t Resources::MissingReported() { return State().reported.size(); }

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path) {
    auto& cache = State().cache;
    auto it = cache.find(CacheQuery{type, path});
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, const std::string& path, std::shared_ptr<void> resource) {
    State().cache[{type, path}] = std::move(resource);
}

} // namespace Engine
