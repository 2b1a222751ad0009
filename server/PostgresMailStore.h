#pragma once

#include "platform/Backend/MailStore.h"

#include <functional>


namespace Server {

// Mail in the PostgreSQL store, through its connection: each call one transaction, run by the
// store's own runner (which reopens a broken connection and names the failure). Its tables keep a
// schema of their own beside the store's, made when missing.
class PostgresMailStore final : public Platform::MailStore {
public:
    using Work = std::function<void(void* work)>; // a pqxx::work*
    using Runner = std::function<void(const char* what, const Work& body)>;

    explicit PostgresMailStore(Runner run) : _run(std::move(run)) {}
    // Inside the store's schema transaction (a pqxx::work*).
    static void CreateSchema(void* work);

    int64_t Send(const Platform::MailDraft& draft, int64_t nowMs) override;
    Platform::MailList List(const std::string& playerId, int64_t nowMs) override;
    Platform::MailList Claim(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) override;
    void MarkRead(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) override;

private:
    Runner _run;
};

} // namespace Server
