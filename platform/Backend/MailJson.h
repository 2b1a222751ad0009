#pragma once

#include "platform/Backend/MailTypes.h"

#include <stdexcept>
#include <string>

namespace Platform {

// Mail written as JSON text, the one form the store, the server's answers and HttpBackend share:
// an attachment is {"kind", "id", "count"}; a mail {"id", "title", "text", "attachments", "sentMs",
// "expiresMs", "read", "claimed", "expired"}; a list {"mails": [...]}.
class MailJson {
public:
    // Text that is not such JSON: says which member and what was wrong.
    class BadText : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string Attachments(const std::vector<MailAttachment>& attachments);
    static std::vector<MailAttachment> ReadAttachments(const std::string& json, const std::string& where);
    static std::string List(const MailList& mails);
    static MailList ReadList(const std::string& json, const std::string& where);
};

} // namespace Platform
