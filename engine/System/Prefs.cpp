#include "engine/System/Prefs.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Core/Utf8.h"
#include "engine/System/BadInputError.h"
#include "engine/System/FileWrite.h"
#include "engine/System/PrefsFile.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

using Value = PrefsFile::Value;

struct PrefsState {
    PrefsFile::Values values;
    fs::path path;            // empty: memory only
    bool saveBlocked = false; // the file on disk could be neither read nor moved aside
    int batchDepth = 0;
    bool dirty = false;
    std::string onDisk; // the file's bytes as last written or read; empty: unknown or none
    std::optional<std::chrono::steady_clock::time_point> soonSince; // the oldest Soon change waiting
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string ErrnoText() { return std::strerror(errno); }

// The first free name prefs.json.corrupt-N next to the file.
fs::path AsidePath(const fs::path& file) {
    // A name counts as free only if the check itself gave no error, so a folder that cannot be
    // searched ends, like one with no free number, in the empty path.
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
        if (n > 100000) return {};
    }
}

// Keeps a bad file for inspection instead of letting the next save replace it.
void MoveAside(PrefsState& s, const std::string& why) {
    fs::path aside = AsidePath(s.path);
    std::error_code ec;
    // With no free name the rename is skipped and ec stays clear, which is how the message below
    // picks its reason.
    if (!aside.empty()) fs::rename(s.path, aside, ec);
    if (aside.empty() || ec) {
        s.saveBlocked = true;
        Log::Error("Prefs: " + s.path.string() + ": " + why + "; it could not be moved aside (" +
                   (ec ? ec.message() : std::string("no free name")) +
                   "), so preferences are kept in memory only and the file is left untouched");
        return;
    }
    Log::Error("Prefs: " + s.path.string() + ": " + why + "; moved aside to " + aside.string() +
               " and starting from defaults");
}

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit of buffer, not of in, so it counts as read; the parser then
    // refuses the empty text.
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

void Load(PrefsState& s) {
    std::error_code ec;
    fs::path tmp = s.path;
    tmp += ".tmp";
    fs::remove(tmp, ec); // a save cut short; the real file is still the previous one

    if (!fs::exists(s.path, ec)) {
        if (ec) MoveAside(s, "cannot be checked (" + ec.message() + ")");
        return;
    }
    if (!fs::is_regular_file(s.path, ec)) {
        MoveAside(s, "is not a regular file");
        return;
    }
    std::string text;
    if (!ReadFile(s.path, text)) {
        MoveAside(s, "cannot be read (" + ErrnoText() + ")");
        return;
    }
    std::vector<std::string> problems;
    try {
        s.values = PrefsFile::Read(text, s.path.string(), problems);
    } catch (const BadInputError& e) {
        s.values.clear();
        MoveAside(s, "does not read" + e.Position() + " (" + e.Problem() + ")");
        return;
    }
    if (problems.empty()) {
        s.onDisk = std::move(text);
        return;
    }
    std::string why = "has bad entries: ";
    for (size_t i = 0; i < problems.size(); ++i) why += (i ? "; " : "") + problems[i];
    // The entries that did fit stay in use and are written back at once, so they outlive this run
    // even if nothing changes; the original goes aside so nothing is lost.
    MoveAside(s, why + " (the other entries are kept)");
    if (!s.saveBlocked && !s.values.empty()) Prefs::Save();
}

// Saves unless the file already holds exactly these values.
bool SaveIfChanged() {
    auto& s = State();
    if (!s.path.empty() && !s.saveBlocked && !s.onDisk.empty() && PrefsFile::Write(s.values) == s.onDisk) {
        s.dirty = false;
        s.soonSince.reset();
        return true;
    }
    return Prefs::Save();
}

void Changed(Prefs::Durability when) {
    auto& s = State();
    s.dirty = true;
    if (s.batchDepth > 0) return; // the batch's end saves
    if (when == Prefs::Durability::Now)
        SaveIfChanged();
    else if (!s.soonSince)
        s.soonSince = std::chrono::steady_clock::now();
}

// Null stands for both an absent key and a value of another type; the getters use HasKey to tell
// them apart before they warn. The pointer leads into the map, so it must not be kept across a
// change to the entry.
template <typename T>
const T* Find(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value, Prefs::Durability when) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    Changed(when);
}

} // namespace

void Prefs::Open(const std::string& dataDir) {
    Flush();
    auto& s = State();
    s.values.clear();
    s.onDisk.clear();
    s.soonSince.reset();
    s.saveBlocked = false;
    s.dirty = false;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) Log::Error("Prefs: cannot create the data folder " + dataDir + ": " + ec.message());
    s.path = fs::path(dataDir) / FileName;
    Load(s);
}

void Prefs::Close() {
    Flush();
    auto& s = State();
    s.values.clear();
    s.onDisk.clear();
    s.soonSince.reset();
    s.path.clear();
    s.saveBlocked = false;
    s.dirty = false;
}

std::string Prefs::Path() { return State().path.string(); }

int32_t Prefs::GetInt(std::string_view key, int32_t def) {
    if (const int32_t* v = Find<int32_t>(key)) return *v;
    // A hand-edited file may hold 2.0 where 2 belongs: a whole number still reads as itself.
    if (const float* f = Find<float>(key)) {
        // A double holds each float and both int32 limits exactly, so the range check has no
        // rounding. 2.0 gives 2, 2.5 fails the trunc test, and 2147483648.0 is refused, where the
        // cast would be undefined.
        const double d = *f;
        if (std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max()) {
            Log::Warning("Prefs: \"" + std::string(key) + "\" is stored as a decimal number; read as the integer " +
                         std::to_string(static_cast<int32_t>(d)));
            return static_cast<int32_t>(d);
        }
    }
    if (HasKey(key))
        Log::Warning("Prefs: \"" + std::string(key) + "\" is not stored as an integer; using " + std::to_string(def));
    return def;
}

float Prefs::GetFloat(std::string_view key, float def) {
    if (const float* v = Find<float>(key)) return *v;
    // A float has 24 bits of precision, so large integers may be rounded: 16777217 reads as
    // 16777216.
    if (const int32_t* i = Find<int32_t>(key)) return static_cast<float>(*i);
    if (HasKey(key))
        Log::Warning("Prefs: \"" + std::string(key) + "\" is not stored as a number; using " + std::to_string(def));
    return def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    if (const std::string* v = Find<std::string>(key)) return *v;
    if (HasKey(key)) Log::Warning("Prefs: \"" + std::string(key) + "\" is not stored as text; using the default");
    return std::string(def);
}

void Prefs::SetInt(std::string_view key, int32_t value, Durability when) { Put(key, value, when); }

void Prefs::SetFloat(std::string_view key, float value, Durability when) {
    // JSON has no NaN or infinity; such a value could not be read back.
    if (!std::isfinite(value)) {
        Log::Error("Prefs: \"" + std::string(key) + "\" not set: the value is not a finite number");
        return;
    }
    Put(key, value, when);
}

void Prefs::SetString(std::string_view key, std::string_view value, Durability when) {
    // The file is JSON, which holds only UTF-8: such a value could not be written at all.
    if (!Utf8::IsValid(value)) {
        Log::Error("Prefs: \"" + std::string(key) + "\" not set: the text is not valid UTF-8");
        return;
    }
    Put(key, std::string(value), when);
}

bool Prefs::HasKey(std::string_view key) { return State().values.find(key) != State().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Changed(Durability::Now);
}

void Prefs::DeleteAll() {
    State().values.clear();
    Changed(Durability::Now);
}

bool Prefs::Save() {
    auto& s = State();
    // A failed write is not retried every frame: the next write tries again.
    s.soonSince.reset();
    if (s.path.empty()) {
        s.dirty = false;
        return true;
    }
    if (s.saveBlocked) {
        Log::Warning("Prefs: not saved; " + s.path.string() + " could not be read or moved aside earlier");
        return false;
    }
    std::string text = PrefsFile::Write(s.values);
    if (std::string error = FileWrite::Replace(s.path.string(), text); !error.empty()) {
        Log::Error("Prefs: cannot create " + s.path.string() + ": " + error);
        s.onDisk.clear(); // the old file may or may not be there still
        return false;
    }
    s.onDisk = std::move(text);
    s.dirty = false;
    return true;
}

bool Prefs::Flush() {
    auto& s = State();
    if (!s.soonSince || s.batchDepth > 0) return true;
    return SaveIfChanged();
}

void Prefs::FlushDue() {
    auto& s = State();
    if (!s.soonSince || s.batchDepth > 0) return;
    if (std::chrono::steady_clock::now() - *s.soonSince < std::chrono::duration<double>(SoonSeconds)) return;
    SaveIfChanged();
}

bool Prefs::Pending() { return State().soonSince.has_value(); }

Prefs::Batch::Batch() { ++State().batchDepth; }

Prefs::Batch::~Batch() {
    auto& s = State();
    if (--s.batchDepth == 0 && s.dirty) SaveIfChanged();
}

} // namespace Engine
