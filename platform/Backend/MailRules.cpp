#include "platform/Backend/MailRules.h"

#include "platform/Backend/BackendRefusal.h"

#include <cstdint>

namespace Platform {

namespace {

[[noreturn]] void Refuse(const std::string& what) { throw BackendRefusal(BackendRefusal::Kind::BadRequest, what); }

void CheckText(const char* name, const std::string& text, size_t maxBytes, bool required) {
    if (required && text.empty()) Refuse(std::string("the mail's ") + name + " is empty");
    if (text.size() > maxBytes)
        Refuse(std::string("the mail's ") + name + " is " + std::to_string(text.size()) + " bytes, over the " +
               std::to_string(maxBytes) + " allowed");
    if (!MailRules::IsUtf8(text)) Refuse(std::string("the mail's ") + name + " is not UTF-8 text");
    for (unsigned char c : text)
        if (c < 0x20 && c != '\n' && c != '\t')
            Refuse(std::string("the mail's ") + name + " holds a control character");
}

} // namespace

bool MailRules::IsItemKind(const std::string& kind) {
    return kind == "Weapon" || kind == "Accessory" || kind == "Skill";
}

bool MailRules::IsCurrencyKind(const std::string& kind) { return kind == "Gold" || kind == "Dia"; }

bool MailRules::IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return false;
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (code < Least[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

void MailRules::Check(const MailDraft& draft, int64_t nowMs, const ItemCheck& knownItem) {
    CheckText("title", draft.Title, MailLimits::MaxTitleBytes, true);
    CheckText("text", draft.Text, MailLimits::MaxTextBytes, false);
    if (draft.Attachments.size() > MailLimits::MaxAttachments)
        Refuse("the mail has " + std::to_string(draft.Attachments.size()) + " attachments, over the " +
               std::to_string(MailLimits::MaxAttachments) + " allowed");
    for (size_t i = 0; i < draft.Attachments.size(); ++i) {
        const MailAttachment& a = draft.Attachments[i];
        std::string name = "attachment " + std::to_string(i + 1) + " (" + a.Kind + ":" + std::to_string(a.Id) + ":" +
                           std::to_string(a.Count) + ")";
        if (IsCurrencyKind(a.Kind)) {
            if (a.Id != 0) Refuse(name + ": a currency takes no id");
        } else if (IsItemKind(a.Kind)) {
            if (a.Id < 1 || (knownItem && !knownItem(a.Kind, a.Id)))
                Refuse(name + ": the game has no " + a.Kind + " with id " + std::to_string(a.Id));
        } else {
            Refuse(name + ": unknown kind \"" + a.Kind + "\" (Gold, Dia, Weapon, Accessory or Skill)");
        }
        if (a.Count < 1 || a.Count > MailLimits::MaxCount)
            Refuse(name + ": the count must be from 1 to " + std::to_string(MailLimits::MaxCount));
    }
    if (draft.ExpiresMs <= nowMs) Refuse("the mail's expiry has already passed");
    if (draft.ExpiresMs <= draft.StartsMs) Refuse("the mail expires before it starts");
}

} // namespace Platform
