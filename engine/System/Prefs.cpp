#include "engine/System/Prefs.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <variant>

#include "engine/Core/Log.h"
#include "engine/Text/Utf8.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

using Value = std::variant<int32_t, float, std::string>;

// File layout: one object per value type, so a value reads back with the type it was set with
// ({"int": {"Setting": 2}, "float": {"SfxSound": 1.0}, "string": {"Language": "Korean"}}).
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    fs::path path;            // empty: memory only
    bool saveBlocked = false; // the file on disk could be neither read nor moved aside
    int batchDepth = 0;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string ErrnoText() { return std::strerror(errno); }

// The first free name prefs.json.corrupt-N next to the file.
fs::path AsidePath(const fs::path& file) {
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
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

// Reads the sections of a parsed file into `values`; every entry that does not fit is named in
// `problems` and left out.
void ReadSections(const nlohmann::json& root, std::map<std::string, Value, std::less<>>& values,
                  std::vector<std::string>& problems) {
    if (!root.is_object()) {
        problems.push_back("the top level is not an object");
        return;
    }
    for (const auto& [section, entries] : root.items()) {
        bool known = section == IntSection || section == FloatSection || section == StringSection;
        if (!known) {
            problems.push_back("unknown section \"" + section + "\"");
            continue;
        }
        if (!entries.is_object()) {
            problems.push_back("section \"" + section + "\" is not an object");
            continue;
        }
        for (const auto& [key, v] : entries.items()) {
            std::string where = "\"" + section + "\".\"" + key + "\"";
            if (values.count(key)) {
                problems.push_back(where + " repeats a key of another section");
            } else if (section == IntSection) {
                bool fits = false;
                if (v.is_number_unsigned())
                    fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
                else if (v.is_number_integer())
                    fits = v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                           v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
                if (fits)
                    values.emplace(key, static_cast<int32_t>(v.get<int64_t>()));
                else
                    problems.push_back(where + " is not a 32-bit integer: " + v.dump());
            } else if (section == FloatSection) {
                if (v.is_number() && std::isfinite(static_cast<float>(v.get<double>())))
                    values.emplace(key, static_cast<float>(v.get<double>()));
                else
                    problems.push_back(where + " is not a finite number: " + v.dump());
            } else {
                if (v.is_string())
                    values.emplace(key, v.get<std::string>());
                else
                    problems.push_back(where + " is not a text: " + v.dump());
            }
        }
    }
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
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        MoveAside(s, std::string("is not valid JSON (") + e.what() + ")");
        return;
    }
    std::vector<std::string> problems;
    ReadSections(root, s.values, problems);
    if (problems.empty()) return;
    std::string why = "has bad entries: ";
    for (size_t i = 0; i < problems.size(); ++i) why += (i ? "; " : "") + problems[i];
    // The entries that did fit stay in use and are written back at once, so they outlive this run
    // even if nothing changes; the original goes aside so nothing is lost.
    MoveAside(s, why + " (the other entries are kept)");
    if (!s.saveBlocked && !s.values.empty()) Prefs::Save();
}

std::string Serialise(const PrefsState& s) {
    nlohmann::json root = {{IntSection, nlohmann::json::object()},
                           {FloatSection, nlohmann::json::object()},
                           {StringSection, nlohmann::json::object()}};
    for (const auto& [key, v] : s.values) {
        if (auto i = std::get_if<int32_t>(&v))
            root[IntSection][key] = *i;
        else if (auto f = std::get_if<float>(&v))
            root[FloatSection][key] = static_cast<double>(*f);
        else
            root[StringSection][key] = std::get<std::string>(v);
    }
    return root.dump(2) + "\n";
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteAtomically(const fs::path& path, const std::string& text) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Prefs: cannot create " + tmp.string() + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string error = ok ? "" : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::Error("Prefs: cannot write " + path.string() + ": " + error);
        return false;
    }
    // Make the rename itself durable; failing here loses nothing already on disk.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void Changed() {
    auto& s = State();
    s.dirty = true;
    if (s.batchDepth == 0) Prefs::Save();
}

template <typename T>
const T* Find(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    Changed();
}

} // namespace

void Prefs::Open(const std::string& dataDir) {
    auto& s = State();
    s.values.clear();
    s.saveBlocked = false;
    s.dirty = false;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) Log::Error("Prefs: cannot create the data folder " + dataDir + ": " + ec.message());
    s.path = fs::path(dataDir) / FileName;
    Load(s);
}

void Prefs::Close() {
    auto& s = State();
    s.values.clear();
    s.path.clear();
    s.saveBlocked = false;
    s.dirty = false;
}

std::string Prefs::Path() { return State().path.string(); }

int32_t Prefs::GetInt(std::string_view key, int32_t def) {
    if (const int32_t* v = Find<int32_t>(key)) return *v;
    // A hand-edited file may hold 2.0 where 2 belongs: a whole number still reads as itself.
    if (const float* f = Find<float>(key)) {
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

void Prefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value could not be read back.
    if (!std::isfinite(value)) {
        Log::Error("Prefs: \"" + std::string(key) + "\" not set: the value is not a finite number");
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    // The file is JSON, which holds only UTF-8: such a value could not be written at all.
    if (!Utf8::IsValid(value)) {
        Log::Error("Prefs: \"" + std::string(key) + "\" not set: the text is not valid UTF-8");
        return;
    }
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) { return State().values.find(key) != State().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Changed();
}

void Prefs::DeleteAll() {
    State().values.clear();
    Changed();
}

bool Prefs::Save() {
    auto& s = State();
    if (s.path.empty()) {
        s.dirty = false;
        return true;
    }
    if (s.saveBlocked) {
        Log::Warning("Prefs: not saved; " + s.path.string() + " could not be read or moved aside earlier");
        return false;
    }
    if (!WriteAtomically(s.path, Serialise(s))) return false;
    s.dirty = false;
    return true;
}

Prefs::Batch::Batch() { ++State().batchDepth; }

Prefs::Batch::~Batch() {
    auto& s = State();
    if (--s.batchDepth == 0 && s.dirty) Prefs::Save();
}

} // namespace Engine
