#pragma once

#include "platform/Backend/MailJson.h"
#include "platform/Backend/MailTypes.h"
#include "platform/Backend/SqliteDatabase.h"

#include <string>

namespace Platform {

// A row of the mail queries (MailSql) as a mail; `nowMs` tells whether it has expired. Attachments
// the store cannot read are a fault of the store, not of the request.
template <typename Cell>
Mail MailFromRow(int64_t nowMs, Cell&& text, auto&& whole) {
    Mail m;
    m.Id = whole(0);
    m.Title = text(1);
    m.Text = text(2);
    try {
        m.Attachments = MailJson::ReadAttachments(text(3), "mail " + std::to_string(m.Id) + " attachments");
    } catch (const MailJson::BadText& e) {
        throw StorageError(std::string("the stored ") + e.what(), 0);
    }
    m.SentMs = whole(4);
    m.ExpiresMs = whole(5);
    m.Read = whole(6) != 0;
    m.Claimed = whole(7) != 0;
    m.Expired = m.ExpiresMs <= nowMs;
    return m;
}

} // namespace Platform
