#pragma once

#include "platform/Backend/MailTypes.h"

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace Platform {

// The save's record of the mail whose attachments it holds. A claim is idempotent at the backend;
// the grant happens once because the ids granted travel in the same snapshot as the currencies
// and items they added: a save either holds both or neither. So a claim answered twice (a retry
// after a timeout, two devices) grants once, and a claim whose save never landed (a crash) is
// granted again at the next listing, from the save that lacks it.
class MailLedger {
public:
    // The entity object it is saved as, beside "Info" (read in the same transaction).
    static constexpr const char* Key = "MailGrants";

    class BadText : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // {"granted": [ids]}; none: a new player's, empty. Throws BadText naming the member.
    static MailLedger FromText(const std::optional<std::string>& text);
    std::string ToText() const;

    bool Granted(int64_t id) const { return _granted.count(id) > 0; }
    // Of `claimed`, the mails not granted yet, now recorded: the caller adds their attachments
    // to the records the same save writes.
    MailList Take(const MailList& claimed);
    // After a listing: an id the backend no longer lists (past the grace) never comes back. A list
    // as long as MailLimits::MaxListed may be cut short and prunes nothing.
    void KeepOnly(const MailList& listed);
    const std::set<int64_t>& Ids() const { return _granted; }

private:
    std::set<int64_t> _granted;
};

} // namespace Platform
