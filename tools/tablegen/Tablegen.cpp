#include "Tablegen.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string_view>

#include "Data/Utils/DbMeta.h"
#include "Sources.h"

namespace Tablegen {

namespace fs = std::filesystem;

namespace {

bool AnyCsv(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".csv") return true;
    return false;
}

// Sheets that no table reads are most likely a misspelt file name.
void UnknownSheets(const fs::path& dir, const std::set<std::string>& known, Diagnostics& d) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".csv") continue;
        std::string relative = fs::relative(it->path(), dir).generic_string();
        if (!known.count(relative)) d.Warning({it->path().generic_string(), 0, 0, ""}, "no table reads this sheet");
    }
}

// Returns whether the bytes changed.
bool WriteIfChanged(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return false;
    }
    // Written beside and renamed, so a failed build never leaves half an asset.
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
    return true;
}

}  // namespace

Result Run(const fs::path& sourceDir, const fs::path& outDir) {
    Result result;
    if (!AnyCsv(sourceDir)) {
        result.NoSources = true;
        return result;
    }
    auto sources = std::make_unique<Sources>();
    ReadSources(sourceDir, *sources, result.Findings);

    std::set<std::string> known;
    StaticTableList::ForEach([&]<typename T>() {
        const auto& sheet = sources->Get<T>();
        known.insert(sheet.RelativePath);
        if (!sheet.Present) result.Findings.Error(sheet.AtFile(), "missing: the game loads table " + std::string(T::TableName));
    });
    for (const auto& [language, sheet] : sources->Languages) known.insert(sheet.RelativePath);
    UnknownSheets(sourceDir, known, result.Findings);

    CheckSources(*sources, result.Findings);

    std::vector<std::pair<std::string, std::string>> assets;
    StaticTableList::ForEach([&]<typename T>() {
        const auto& sheet = sources->Get<T>();
        assets.emplace_back(sheet.AssetName, DbMeta<T>(sheet.Rows).Encode());
    });
    for (const auto& [language, sheet] : sources->Languages)
        if (sheet.Present) assets.emplace_back(sheet.AssetName, DbMeta<DbLanguage>(sheet.Rows).Encode());
    result.AssetsChecked = static_cast<int>(assets.size());
    if (!result.Ok()) return result;

    fs::create_directories(outDir);
    for (const auto& [name, bytes] : assets) result.AssetsWritten += WriteIfChanged(outDir / name, bytes) ? 1 : 0;
    return result;
}

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const char* usage = "usage: tablegen --source DIR --out DIR\n";
    fs::path source, output;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == "--source" || arg == "--out") && i + 1 < argc) {
            (arg == "--source" ? source : output) = argv[++i];
        } else {
            err << "tablegen: unexpected argument \"" << arg << "\"\n" << usage;
            return 2;
        }
    }
    if (source.empty() || output.empty()) {
        err << "tablegen: both --source and --out are required\n" << usage;
        return 2;
    }
    Result result;
    try {
        result = Run(source, output);
    } catch (const std::exception& e) {
        err << "tablegen: " << e.what() << '\n';
        return 1;
    }
    if (result.NoSources) {
        out << "tablegen: no table sources (*.csv) under " << source.generic_string() << "; nothing generated\n";
        return 0;
    }
    result.Findings.Print(err);
    if (!result.Ok()) {
        err << "tablegen: " << result.Findings.ErrorCount() << " error(s); no table asset was written\n";
        return 1;
    }
    out << "tablegen: " << result.AssetsChecked << " table assets checked, " << result.AssetsWritten << " updated in "
        << output.generic_string() << '\n';
    return 0;
}

}  // namespace Tablegen
