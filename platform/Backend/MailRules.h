#pragma once

#include "platform/Backend/MailTypes.h"

#include <functional>
#include <string>

namespace Platform {

// What a mail may be, checked before it is stored: a title (1 to MaxTitleBytes of UTF-8) and a
// text (up to MaxTextBytes), at most MaxAttachments attachments of a known kind, each count from 1
// to 2^31 - 1, item ids the game's tables know, and an expiry after its start and after now.
// Throws BackendRefusal (BadRequest) naming the member and what is wrong with it.
class MailRules {
public:
    // Whether the game's tables hold item `id` of `kind` ("Weapon", "Accessory", "Skill").
    using ItemCheck = std::function<bool(const std::string& kind, int64_t id)>;

    static void Check(const MailDraft& draft, int64_t nowMs, const ItemCheck& knownItem);
    static bool IsItemKind(const std::string& kind);
    static bool IsCurrencyKind(const std::string& kind);
    static bool IsUtf8(const std::string& text);
};

} // namespace Platform
