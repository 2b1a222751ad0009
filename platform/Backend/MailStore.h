#pragma once

#include "platform/Backend/MailTypes.h"

#include <string>
#include <vector>

namespace Platform {

// Where the backend keeps mail, on the same connection as its storage: every call is one
// transaction. A player sees the mail sent to it and the mail to everyone whose start has come.
// Claims are idempotent: a claimed mail stays claimed and answers the same attachments again, so a
// retry never fails and never loses a grant; granting once is the save's part (MailLedger).
class MailStore {
public:
    virtual ~MailStore() = default;

    // The draft is already checked (MailRules). Returns the new mail's id.
    virtual int64_t Send(const MailDraft& draft, int64_t nowMs) = 0;
    // Newest first: unexpired mail, and claimed mail up to MailLimits::ClaimedGraceMs past expiry.
    virtual MailList List(const std::string& playerId, int64_t nowMs) = 0;
    // All or nothing: every id must be listed for the player and unexpired (or already claimed);
    // otherwise BackendRefusal NotFound naming the first id that is not, and nothing changes.
    // Returns the mails, claimed (and read) now or before.
    virtual MailList Claim(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) = 0;
    // Ids the player does not see are refused like Claim's.
    virtual void MarkRead(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) = 0;
};

} // namespace Platform
