#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the game finds its table assets: "Excels/Generated/" + name under the resource roots, which are
// the runtime override (if set), then the build's generated folder, then the hand-made asset folder.
// This is the one place that touches the file system for tables; the engine's resource store replaces it.
class TableAssets {
public:
    static constexpr std::string_view Folder = "Excels/Generated/";

    // The whole asset. Throws DbLoadError naming the asset and the folders searched.
    static std::string ReadBytes(std::string_view fileName);

    // Searched before the built-in roots; empty to clear. With `only`, the built-in roots are not searched
    // at all (tests that must not see the build's assets).
    static void SetOverrideRoot(std::string root, bool only = false);
    static std::vector<std::string> Roots();
};
