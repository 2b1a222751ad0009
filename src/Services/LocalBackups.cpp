#include "Services/LocalBackups.h"

#include "platform/Core/AtomicFile.h"

#include "engine/Core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* Prefix = "snapshot-";
constexpr const char* Suffix = ".json";

// Tells files of the roll from others in the folder: snapshot-42.json gives 42, while
// snapshot-42.json.part, damaged-42.json and snapshot-.json give none.
std::optional<int64_t> SequenceOf(const fs::path& file) {
    std::string name = file.filename().string();
    std::string prefix = Prefix, suffix = Suffix;
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Eighteen digits always fit the result, so stoll cannot overflow; the digit test also turns
    // away signs.
    if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return std::nullopt;
    return std::stoll(digits);
}

// Flushed to the disk before it is renamed into place, and the folder after: a backup that a
// power cut left empty would be offered as the way back.
void WriteWhole(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw std::runtime_error("backup: cannot make '" + file.parent_path().string() + "': " + ec.message());
    std::string error;
    if (!Platform::AtomicFile::Write(file.string(), text, &error)) throw std::runtime_error("backup: " + error);
}

std::string ToJson(const LocalBackups::Snapshot& s) {
    return nlohmann::json{{"sequence", s.Sequence}, {"objects", s.Objects}, {"playerData", s.PlayerData}}.dump();
}

} // namespace

std::vector<int64_t> LocalBackups::Sequences() const {
    std::vector<int64_t> found;
    std::error_code ec;
    if (!fs::is_directory(_folder, ec)) return found;
    for (const auto& entry : fs::directory_iterator(_folder, ec))
        if (auto seq = SequenceOf(entry.path()); seq && entry.is_regular_file()) found.push_back(*seq);
    std::sort(found.rbegin(), found.rend());
    return found;
}

void LocalBackups::Keep(const Snapshot& snapshot) const {
    const fs::path file = fs::path(_folder) / (Prefix + std::to_string(snapshot.Sequence) + Suffix);
    std::error_code ec;
    if (!fs::exists(file, ec)) WriteWhole(file, ToJson(snapshot));
    std::vector<int64_t> kept = Sequences();
    // Index 0 is the highest sequence: with 9, 8, 7 and 5 on disk and Kept at 3, only 5 goes. A
    // failed removal is ignored; the next Keep tries again.
    for (size_t i = Kept; i < kept.size(); ++i)
        fs::remove(fs::path(_folder) / (Prefix + std::to_string(kept[i]) + Suffix), ec);
}

std::optional<LocalBackups::Snapshot> LocalBackups::Newest() const {
    for (int64_t seq : Sequences()) {
        const fs::path file = fs::path(_folder) / (Prefix + std::to_string(seq) + Suffix);
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        // A file that cannot be opened gives empty text, fails to parse and lands in the same
        // catch as a missing key or wrong type, so the next older backup is tried.
        try {
            if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
            Snapshot s;
            s.Sequence = j.at("sequence").get<int64_t>();
            s.Objects = j.at("objects").get<std::map<std::string, std::string>>();
            s.PlayerData = j.at("playerData").get<std::map<std::string, std::string>>();
            return s;
        } catch (const std::exception& e) {
            Engine::Log::Warning("backup: '" + file.string() + "' does not read (" + e.what() + "); skipped");
        }
    }
    return std::nullopt;
}

void LocalBackups::KeepDamaged(const Snapshot& snapshot) const {
    WriteWhole(fs::path(_folder) / ("damaged-" + std::to_string(snapshot.Sequence) + Suffix), ToJson(snapshot));
}
