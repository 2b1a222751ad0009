#pragma once

#include "platform/Backend/BackendStorage.h"

#include <memory>

namespace Server {

// The PostgreSQL engine, for deployments with several server processes on one database: every
// call is one transaction; a save takes the player's row lock, so two processes writing for one
// player are put in order and the older sequence is refused. A call answers only once its commit
// returned without a warning, so on a synchronous replica an acknowledged write is on both nodes.
// A connection that broke (or reached a node that no longer takes writes) throws StorageError for
// that call and is opened afresh by the next; an address with several hosts and
// target_session_attrs=read-write then finds the primary after a failover.
class PostgresStorage final : public Platform::BackendStorage {
public:
    static constexpr int SchemaVersion = 2;

    // `uri`: postgresql://user@host:port[,host:port...]/database[?...]. Throws
    // Platform::StorageError when the database cannot be reached or its schema is newer than this build.
    explicit PostgresStorage(const std::string& uri);
    ~PostgresStorage() override;

    Platform::LoginResult SignIn(const std::string& accountId, const std::string& nonce, int64_t nowMs, bool create,
                                 const NewPlayer& fresh) override;
    bool PlayerExists(const std::string& playerId) override;
    void AddDevice(const std::string& deviceId, const std::string& secretHash, int64_t nowMs) override;
    std::optional<Device> FindDevice(const std::string& deviceId) override;
    Platform::LoginResult SignInDevice(const std::string& deviceId, int64_t nowMs, bool create,
                                       const NewPlayer& fresh) override;
    bool AdvanceSessionEpoch(const std::string& deviceId, int64_t from) override;
    Platform::EntityObjectsResult GetEntityObjects(const std::string& playerId) override;
    void SetEntityObjects(const std::string& playerId, const std::map<std::string, std::string>& objects) override;
    Platform::PlayerDataMap GetPlayerData(const std::string& playerId) override;
    void UpdatePlayerData(const std::string& playerId, const Platform::PlayerDataMap& data) override;
    void WriteSnapshot(const std::string& playerId, const Platform::SnapshotWrite& write) override;
    Platform::TitleDataResult GetTitleData() override;
    void PublishTitleData(const std::string& key, const std::string& value,
                          const std::optional<std::vector<QuestRow>>& quests) override;
    std::optional<std::string> FindQuest(int64_t id) override;
    Platform::MailStore& Mail() override;

private:
    template <typename F>
    auto Run(const char* what, F&& body); // in one transaction
    template <typename F>
    auto RunStatement(const char* what, F&& body); // one statement, committed by itself: no BEGIN, COMMIT
    template <typename Transaction, typename F>
    auto RunIn(const char* what, F&& body);

    struct Connection; // libpqxx's, kept out of this header
    std::string _uri;
    std::unique_ptr<Connection> _conn;
    std::unique_ptr<Platform::MailStore> _mail;
};

} // namespace Server
