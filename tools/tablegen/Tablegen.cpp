/*
 * Turns a folder of CSV sheets into encoded table assets, writing only those whose bytes changed.
 * Main parses the command line and calls Run, which checks the source folder, reads the sheets,
 * looks for missing and unknown ones, checks the rules between tables, encodes and finally writes.
 * The steps add their findings to one Diagnostics in the Result, so a single run can report many
 * problems. Writing comes last and is reached only if the result is still Ok, so bad sources leave
 * the output folder untouched.
 */
#include "Tablegen.h"

#include <cstdio>
#include <set>
#include <string_view>

#include "Data/Utils/DbMeta.h"
#include "Files.h"
#include "Sources.h"

namespace Tablegen {

namespace fs = std::filesystem;

namespace {

// Why `dir` cannot be read as a source tree, or empty. A wrong path must fail the build rather than pass with
// nothing generated: the game would start without tables.
std::string SourceFolderProblem(const fs::path& dir) {
    std::error_code ec;
    fs::file_status status = fs::status(dir, ec);
    // A path that does not exist may also set ec; it is let through here to get its own message
    // from the next check.
    if (ec && ec != std::errc::no_such_file_or_directory) return "cannot read the source folder: " + ec.message();
    if (!fs::exists(status)) return "the source folder does not exist";
    if (!fs::is_directory(status)) return "the source is not a folder";
    // Opened without skip_permission_denied, so a folder that may not be listed is reported as
    // such. The walk below would treat it as empty and blame missing sheets.
    fs::directory_iterator top(dir, ec);
    if (ec) return "cannot read the source folder: " + ec.message();
    // One .csv file at any depth is enough to pass. increment(ec) stores a failure in ec instead
    // of throwing, and the !ec test then ends the walk.
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == ".csv" && it->is_regular_file(typeError)) return "";
    }
    return "the source folder holds no table sources (Workbook/Sheet.csv)";
}

// Sheets that no table reads are most likely a misspelt file name.
void UnknownSheets(const fs::path& dir, const std::set<std::string>& known, Diagnostics& d) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() != ".csv" || !it->is_regular_file(typeError)) continue;
        // Must have the same form as Sheet::RelativePath, "Workbook/Sheet.csv" with forward
        // slashes, to be found in known.
        std::string relative = fs::relative(it->path(), dir, typeError).generic_string();
        if (!known.count(relative)) d.Warning({it->path().generic_string(), 0, 0, ""}, "no table reads this sheet");
    }
}

// True only if the file holds exactly these bytes. A file that is absent or cannot be read counts
// as changed, so it gets written. Comparing sizes first avoids reading a file that cannot match.
bool Unchanged(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::string old, error;
    return ReadFileBytes(path, old, error) && old == bytes;
}

// Every changed asset goes to a temporary beside its target first, and only when all are written are they renamed
// into place, so a full disk or a locked file replaces nothing. Returns the number of assets replaced.
int WriteAssets(const fs::path& outDir, const std::vector<std::pair<std::string, std::string>>& assets,
                Diagnostics& d) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        d.Error({outDir.generic_string(), 0, 0, ""}, "cannot create the output folder: " + ec.message());
        return 0;
    }
    struct Pending {
        fs::path Target, Temporary;
    };
    std::vector<Pending> pending;
    // Deletes the temporaries from index first onward; those before it have already been renamed
    // and no longer exist under that name.
    auto removeFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < pending.size(); ++i) std::remove(pending[i].Temporary.string().c_str());
    };
    for (const auto& [name, bytes] : assets) {
        fs::path target = outDir / name;
        if (Unchanged(target, bytes)) continue;
        fs::path temporary = target;
        // Appending to the full name keeps the temporary in the target's folder, so the rename
        // does not have to move data between file systems.
        temporary += ".tmp";
        std::string error;
        if (!WriteFileBytes(temporary, bytes, error)) {
            d.Error({temporary.generic_string(), 0, 0, ""}, "cannot write the file: " + error);
            // The asset that failed is not in pending yet; WriteFileBytes removes its own partial
            // file.
            removeFrom(0);
            return 0;
        }
        pending.push_back({target, temporary});
    }
    // Renames go one at a time, so a failure here keeps the earlier replacements. With 5 pending
    // and the third failing, i is 2: two assets stay replaced, temporaries 2 to 4 are deleted and
    // 2 is returned for Main to report.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        fs::rename(pending[i].Temporary, pending[i].Target, ec);
        if (ec) {
            d.Error({pending[i].Target.generic_string(), 0, 0, ""},
                    "cannot replace the asset with " + pending[i].Temporary.filename().string() + ": " + ec.message() +
                        "; " + std::to_string(i) + " of " + std::to_string(pending.size()) +
                        " changed assets were replaced before it");
            removeFrom(i);
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(pending.size());
}

} // namespace

Result Run(const fs::path& sourceDir, const fs::path& outDir) {
    Result result;
    if (std::string problem = SourceFolderProblem(sourceDir); !problem.empty()) {
        result.Findings.Error({sourceDir.generic_string(), 0, 0, ""}, problem);
        return result;
    }
    auto sources = std::make_unique<Sources>();
    ReadSources(sourceDir, *sources, result.Findings);

    std::set<std::string> known;
    // ReadSheet sets RelativePath before it looks for the file, so known also holds the paths of
    // absent sheets. Missing() is false for a sheet behind an unreadable folder, since ReadSources
    // has already reported that folder.
    StaticTableList::ForEach([&]<typename T>() {
        const auto& sheet = sources->Get<T>();
        known.insert(sheet.RelativePath);
        if (sheet.Missing())
            result.Findings.Error(sheet.AtFile(), "missing: the game loads table " + std::string(T::TableName));
    });
    for (const auto& [language, sheet] : sources->Languages) known.insert(sheet.RelativePath);
    UnknownSheets(sourceDir, known, result.Findings);

    CheckSources(*sources, result.Findings);

    // Encoding also runs after errors, when a sheet's Rows may be empty or incomplete. Such bytes
    // only add to AssetsChecked, because the Ok test below returns before WriteAssets.
    std::vector<std::pair<std::string, std::string>> assets;
    StaticTableList::ForEach([&]<typename T>() {
        const auto& sheet = sources->Get<T>();
        assets.emplace_back(sheet.AssetName, DbMeta<T>(sheet.Rows).Encode());
    });
    for (const auto& [language, sheet] : sources->Languages)
        if (sheet.Present) assets.emplace_back(sheet.AssetName, DbMeta<DbLanguage>(sheet.Rows).Encode());
    result.AssetsChecked = static_cast<int>(assets.size());
    if (!result.Ok()) return result;

    result.AssetsWritten = WriteAssets(outDir, assets, result.Findings);
    return result;
}

// Returns 0 on success, 1 when the run fails and 2 for a wrong command line.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const char* usage = "usage: tablegen --source DIR --out DIR\n";
    fs::path source, output;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An option given last, without a value, fails the i + 1 test and is reported as an
        // unexpected argument.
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
    // Printed on success too, so warnings reach err while the exit code stays 0.
    result.Findings.Print(err);
    if (!result.Ok()) {
        err << "tablegen: " << result.Findings.ErrorCount() << " error(s); ";
        // Errors found before writing leave the count at 0; it is above 0 only when a rename
        // failed after others had succeeded.
        if (result.AssetsWritten == 0)
            err << "no table asset was written\n";
        else
            err << result.AssetsWritten << " table asset(s) were replaced before the failure\n";
        return 1;
    }
    out << "tablegen: " << result.AssetsChecked << " table assets checked, " << result.AssetsWritten << " updated in "
        << output.generic_string() << '\n';
    return 0;
}

} // namespace Tablegen
