#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where the game's resources are: the hand-made assets and the generated ones (tables, atlases,
// sounds the build makes). Looked for in this order, the first place that has the assets wins:
//   1. next to the executable: <exe dir>/assets and <exe dir>/generated (a copied bundle);
//   2. the installed data folder: <exe dir>/../share/idle-rpg/{assets,generated} (make install);
//   3. the source and build trees of a developer build (the paths this build was made with).
struct AssetFolders {
    std::filesystem::path Assets;
    std::filesystem::path Generated;
    std::string From; // which of the three, for the log

    // Generated first: a generated asset stands in for a hand-made one of the same name.
    std::vector<std::string> Roots() const { return {Generated.string(), Assets.string()}; }

    // Looked for once, relative to the running executable.
    static const AssetFolders& Found();
    // The same search from a given executable folder.
    static AssetFolders Search(const std::filesystem::path& executableFolder);
};
