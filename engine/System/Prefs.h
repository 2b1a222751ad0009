#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The device's local key/value preferences: integer, float and text values under text keys.
// One store per process, kept in memory and mirrored to prefs.json in the data folder.
//
// Every Set/Delete writes the file at once (temporary file, flush, fsync, rename), so a value is
// on disk as soon as the call returns. A Batch groups several writes into one. A write whose file
// would hold the very bytes last written (or read) is skipped: the disk already says it.
//
// A value the game itself flips back and forth may be set Soon instead: it reads back at once, and
// reaches the disk within SoonSeconds (FlushDue, once a frame), with the next write made Now, at a
// Flush, Close or Open. A process killed in between loses only such values, never the file.
//
// A file that cannot be read or does not parse is reported in the log, moved aside (renamed to
// prefs.json.corrupt-N, never overwritten) and the store starts empty, so the game goes on with
// its first-run defaults. Until Open is called the store lives in memory only.
class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";
    // Longest a Soon change waits for the disk, in seconds of wall time.
    static constexpr double SoonSeconds = 1.0;

    enum class Durability {
        Now,  // on disk when the call returns
        Soon, // on disk within SoonSeconds
    };

    // Opens the store in dataDir (created if missing), replacing whatever was in memory (its Soon
    // changes written first).
    static void Open(const std::string& dataDir);
    // Writes what Soon changes wait, then forgets the file and every value: the store is empty and
    // in memory only.
    static void Close();
    // The file behind the store, or empty when the store is in memory only.
    static std::string Path();

    // A key that is absent reads as `def`. Numbers cross over (an integer reads as a float, a whole
    // decimal as an integer); any other value of another type reads as `def`, with a warning.
    static int32_t GetInt(std::string_view key, int32_t def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = {});

    // Setting a key replaces its value, whatever type it held.
    static void SetInt(std::string_view key, int32_t value, Durability when = Durability::Now);
    static void SetFloat(std::string_view key, float value, Durability when = Durability::Now);
    static void SetString(std::string_view key, std::string_view value, Durability when = Durability::Now);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file atomically. False (and logged) when it could not be written; the values stay
    // in memory and the next write tries again.
    static bool Save();
    // Writes the Soon changes still waiting, if any; false (and logged) when that write failed.
    static bool Flush();
    // Writes the Soon changes that have waited SoonSeconds; the application calls it every frame.
    static void FlushDue();
    // True while a Soon change is in memory only.
    static bool Pending();

    // While a Batch lives, writes stay in memory; the last Batch to end saves once if anything
    // changed, Soon changes made inside it included.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

} // namespace Engine
