#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// The resource store. Resources are found by a path without extension ("Prefabs/UI/EventSystem",
// "Sounds/SFX_Attack") under a list of roots, tried in order: the override roots (tests), then the
// roots added with AddRoot (the game adds the build's generated folder, then assets/).
//
// A resource type T provides
//     static std::shared_ptr<T> LoadFromStore(const std::string& path);
// which finds its file with Resources::Find and the extensions it knows. Loaded resources are
// cached by type and path. A missing resource reads as null and logs one line per path; a file
// that exists but is malformed throws ResourceError naming the file.
class Resources {
public:
    static void AddRoot(const std::filesystem::path& dir);
    static void PushOverrideRoot(const std::filesystem::path& dir);
    static void ClearOverrideRoots();
    static std::vector<std::filesystem::path> Roots(); // in lookup order

    // Forgets every root and every cached resource.
    static void Reset();
    // Drops cached resources nobody else holds; with a folder, only those under it.
    static void UnloadUnused(std::string_view folder = {});

    // "a//b/./c" -> "a/b/c". Empty when the path is unsafe (absolute, "..") or empty.
    static std::string Normalize(std::string_view path);

    // The first file root/path + ext that exists, trying each root and, within it, each
    // extension in order ("" means the path as given).
    static std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::type_index type(typeid(T));
        // A path asked for in its normal form (the usual case) is found without building one.
        if (auto cached = Cached(type, path)) return std::static_pointer_cast<T>(cached);
        std::string normal = Normalize(path);
        if (normal.empty()) {
            ReportMissing(path);
            return nullptr;
        }
        if (auto cached = Cached(type, normal)) return std::static_pointer_cast<T>(cached);
        std::shared_ptr<T> loaded = T::LoadFromStore(normal);
        if (!loaded) {
            ReportMissing(normal);
            return nullptr;
        }
        Store(type, normal, loaded);
        return loaded;
    }

    // Writes the "missing resource" log line unless this path was already reported.
    static void ReportMissing(std::string_view path);
    // How many distinct missing paths have been reported (for tests and diagnostics).
    static size_t MissingReported();

private:
    static std::shared_ptr<void> Cached(std::type_index type, std::string_view path);
    static void Store(std::type_index type, const std::string& path, std::shared_ptr<void> resource);
};

} // namespace Engine
