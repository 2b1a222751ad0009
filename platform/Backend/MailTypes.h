#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// One thing a mail carries. Kind "Gold" or "Dia" (Id 0), or an item: "Weapon", "Accessory",
// "Skill" with the item's table Id. Count runs from 1 to 2^31 - 1.
struct MailAttachment {
    std::string Kind;
    int64_t Id = 0;
    int64_t Count = 0;
    bool operator==(const MailAttachment&) const = default;
};

// A mail as the player's mailbox shows it. Times by the backend's clock, in ms since the epoch.
struct Mail {
    int64_t Id = 0;
    std::string Title;
    std::string Text;
    std::vector<MailAttachment> Attachments;
    int64_t SentMs = 0;    // when it reaches the box (a mail to everyone: its start)
    int64_t ExpiresMs = 0;
    bool Read = false;
    bool Claimed = false;
    // Past its expiry: listed only while claimed, so a grant the save never took is not lost.
    bool Expired = false;
};

// A mail to send: to one player, or (ToPlayer empty) to every player, those who sign up later
// included, from StartsMs until ExpiresMs.
struct MailDraft {
    std::string ToPlayer;
    std::string Title;
    std::string Text;
    std::vector<MailAttachment> Attachments;
    int64_t StartsMs = 0;
    int64_t ExpiresMs = 0;
};

struct MailLimits {
    static constexpr size_t MaxTitleBytes = 120;
    static constexpr size_t MaxTextBytes = 2000;
    static constexpr size_t MaxAttachments = 10;
    static constexpr int64_t MaxCount = 2147483647;
    // A claimed mail stays listed this long past its expiry (see Mail::Expired).
    static constexpr int64_t ClaimedGraceMs = int64_t(30) * 24 * 3600 * 1000;
    // At most this many mails in one list, newest first.
    static constexpr size_t MaxListed = 200;
    // At most this many ids in one claim or read mark.
    static constexpr size_t MaxIdsPerRequest = 200;
};

using MailList = std::vector<Mail>;

} // namespace Platform
