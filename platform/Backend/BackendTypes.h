#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

// What every failed backend request reports: a short message and a full report for the log.
struct BackendError {
    std::string Message;
    std::string Report;
};

using ErrorCallback = std::function<void(const BackendError&)>;
using DoneCallback = std::function<void()>;

// The signed-in player's entity, used by the entity-object requests.
struct EntityKey {
    std::string Id;
    std::string Type;
};

struct LoginResult {
    std::string PlayerId; // the player's backend id
    bool NewlyCreated = false;
    EntityKey Entity;
};

struct EntityObjectsResult {
    // Object name -> the object's JSON text.
    std::map<std::string, std::string> Objects;
    // Sequence of the last snapshot written (0: none yet). The next write must carry a larger one.
    int64_t SaveSequence = 0;
};

// Key -> text value.
using PlayerDataMap = std::map<std::string, std::string>;

struct TitleDataResult {
    std::optional<std::map<std::string, std::string>> Data; // absent when the title has none
};

struct CloudFunctionResult {
    std::string FunctionName;
    int64_t ExecutionTimeMilliseconds = 0;
    std::string ResultJson; // the function's result object
    bool ResultTooLarge = false;
};

// One save of the whole snapshot: the entity objects and the player data, committed together.
// A sequence not larger than the stored one is refused, so a write taken earlier never replaces a
// later one. Sequences run up to MaxSequence: the largest whole number every JSON reader keeps
// exactly (a save a second reaches it in 285 million years); a larger one is refused, not wrapped.
struct SnapshotWrite {
    static constexpr int64_t MaxSequence = (int64_t(1) << 53) - 1;

    std::map<std::string, std::string> Objects; // object name -> JSON object text
    PlayerDataMap PlayerData;
    int64_t Sequence = 0;
};

using ServerTime = std::chrono::system_clock::time_point;

} // namespace Platform
