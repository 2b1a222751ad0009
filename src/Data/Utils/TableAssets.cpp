#include "Data/Utils/TableAssets.h"

#include "Utils/SessionState.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Data/Utils/DbErrors.h"
#include "Utils/AssetFolders.h"

namespace {

// Set by tests and tools for their session.
struct Override {
    std::string root;
    bool only = false;
};

std::string& OverrideRoot() { return SessionState::Current().Get<Override>().root; }

bool& OverrideOnly() { return SessionState::Current().Get<Override>().only; }

} // namespace

void TableAssets::SetOverrideRoot(std::string root, bool only) {
    // Runs before the move below empties root. Without a root the flag stays off, as no folder
    // would be left to search.
    OverrideOnly() = only && !root.empty();
    OverrideRoot() = std::move(root);
}

std::vector<std::string> TableAssets::Roots() {
    std::vector<std::string> roots;
    if (!OverrideRoot().empty()) roots.push_back(OverrideRoot());
    if (OverrideOnly()) return roots;
    for (std::string& root : AssetFolders::Found().Roots()) roots.push_back(std::move(root));
    return roots;
}

std::string TableAssets::ReadBytes(std::string_view fileName) {
    // A name with a path in it would read outside the table folder.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos || fileName == "." ||
        fileName == "..")
        throw DbLoadError("table asset name \"" + std::string(fileName) + "\" is not a plain name");
    std::string relative = std::string(Folder) + std::string(fileName);
    std::string searched;
    for (const std::string& root : Roots()) {
        std::filesystem::path path = std::filesystem::path(root) / relative;
        std::error_code ec;
        // With the error_code overload a failed check counts as not found, and the search goes on.
        if (!std::filesystem::is_regular_file(path, ec)) {
            searched += (searched.empty() ? "" : ", ") + root;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw DbLoadError("table asset " + path.string() + " cannot be read");
        return bytes;
    }
    throw DbLoadError("table asset " + relative + " not found (searched " + searched + ")");
}
