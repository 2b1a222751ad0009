/*
 * Probes the disk for the asset folders and keeps the first answer for the life of the process.
 */
#include "Utils/AssetFolders.h"

#include "engine/System/ExecutableFolder.h"

namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code, a path that cannot be read counts as no folder instead of throwing.
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

} // namespace

AssetFolders AssetFolders::Search(const std::filesystem::path& exe) {
    if (!exe.empty()) {
        if (IsFolder(exe / "assets")) return {exe / "assets", exe / "generated", "next to the executable"};
        // From /usr/bin this gives /usr/share/idle-rpg.
        const std::filesystem::path installed = (exe / ".." / "share" / "idle-rpg").lexically_normal();
        if (IsFolder(installed / "assets")) return {installed / "assets", installed / "generated", "installed"};
    }
    return {IDLE_RPG_ASSET_DIR, IDLE_RPG_GENERATED_DIR, "developer build"};
}

const AssetFolders& AssetFolders::Found() {
    static const AssetFolders found = Search(Engine::ExecutableFolder());
    return found;
}
