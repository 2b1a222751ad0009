#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Controller/Utils/Controller.h"

#include "platform/Backend/MailLedger.h"
#include "platform/Backend/MailTypes.h"

#include "engine/Core/Event.h"

// The mailbox's rules: the mail as the backend last listed it, its read and claimed marks, and the
// grant of a claimed mail's attachments (gold and dia through CurrencyController, items as copies),
// once: the ids granted are kept in the save beside the currencies and items (MailLedger), so a
// claim answered twice grants once and a claim the save never took is granted at the next listing.
class MailController : public Controller<MailController> {
public:
    // Unexpired mail, newest first, as the last listing and the claims since left it.
    const Platform::MailList& Mailbox() const { return _box; }
    // Raised after the mailbox or its marks changed.
    Engine::Event<> Changed;

    // A listing came in, made at `nowMs` by the backend's clock: claimed mail the save lacks is
    // granted. True when something was granted (the caller saves).
    bool OnListed(const Platform::MailList& listed, int64_t nowMs);
    // The backend's clock at the last listing: what the time left is counted from.
    int64_t ListedAtMs() const { return _listedAtMs; }
    // A claim was answered: the mails the save lacks are granted; returns those granted now.
    Platform::MailList OnClaimed(const Platform::MailList& claimed);
    void OnRead(const std::vector<int64_t>& ids);

    bool HasUnread() const;
    bool IsClaimable(const Platform::Mail& mail) const;
    // The mails claim-all takes: unclaimed, with something attached.
    std::vector<int64_t> ClaimableIds() const;

    // The saved ledger (none: a new player's). False, with the reason in LastError, when it does
    // not read: the load stops there, so no claim is granted twice over a damaged save.
    bool LoadLedger(const std::optional<std::string>& saved);
    std::string LedgerText() const { return _ledger.ToText(); }
    const Platform::MailLedger& Ledger() const { return _ledger; }
    const std::string& LastError() const { return _error; }

    // Adds one attachment to the records; an item the tables lack is logged and skipped.
    static void Grant(const Platform::MailAttachment& attachment);

private:
    friend class Singleton<MailController>;
    MailController() = default;
    void Refresh();

    Platform::MailList _box;
    Platform::MailLedger _ledger;
    std::string _error;
    int64_t _listedAtMs = 0;
};
