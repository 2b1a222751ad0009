#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Rolling copies of the last snapshots that loaded whole, kept in a folder beside the backend's data
// (<data>/backups): one file per save sequence, the newest Kept of them. A file is written whole or
// not at all (written aside, then renamed), so a crash never leaves a half backup in the roll.
class LocalBackups {
public:
    static constexpr size_t Kept = 3;

    struct Snapshot {
        int64_t Sequence = 0;
        std::map<std::string, std::string> Objects;    // the entity objects ("Info")
        std::map<std::string, std::string> PlayerData; // the lists, "Time", ...
        bool operator==(const Snapshot&) const = default;
    };

    explicit LocalBackups(std::string folder) : _folder(std::move(folder)) {}
    const std::string& Folder() const { return _folder; }

    // Keeps `snapshot` as the newest good one and removes the oldest beyond Kept. A sequence kept
    // already is left as it is. Throws std::runtime_error naming the file on a write failure.
    void Keep(const Snapshot& snapshot) const;
    // The newest backup that reads; files that do not read are skipped (and logged).
    std::optional<Snapshot> Newest() const;
    // The sequences kept, newest first.
    std::vector<int64_t> Sequences() const;
    // Sets a snapshot that did not load aside (damaged-<sequence>.json, outside the roll), so a
    // restore over it loses nothing.
    void KeepDamaged(const Snapshot& snapshot) const;

private:
    std::string _folder;
};
