// The mail readers: the server's answers the game reads (a mail list), the ledger a save carries,
// and the ids of a claim request the server reads. Each refuses with its own error; what a reader
// takes, written back, reads the same.
#include "FuzzTarget.h"

#include "server/JsonBody.h"
#include "server/MailApi.h"

#include "platform/Backend/MailJson.h"
#include "platform/Backend/MailLedger.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

bool SameLists(const Platform::MailList& a, const Platform::MailList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Id != b[i].Id || a[i].Title != b[i].Title || a[i].Text != b[i].Text ||
            a[i].Attachments != b[i].Attachments || a[i].SentMs != b[i].SentMs || a[i].ExpiresMs != b[i].ExpiresMs ||
            a[i].Read != b[i].Read || a[i].Claimed != b[i].Claimed || a[i].Expired != b[i].Expired)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Fuzz::QuietLog();
    // The first byte chooses the reader.
    const std::string text(Fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0:
        try {
            Platform::MailList list = Platform::MailJson::ReadList(text, "fuzz");
            Fuzz::Require(SameLists(Platform::MailJson::ReadList(Platform::MailJson::List(list), "again"), list),
                          "a mail list does not read back the same");
        } catch (const Platform::MailJson::BadText&) {
        }
        break;
    case 1:
        try {
            Platform::MailLedger ledger = Platform::MailLedger::FromText(text);
            Fuzz::Require(Platform::MailLedger::FromText(ledger.ToText()).Ids() == ledger.Ids(),
                          "a ledger does not read back the same");
        } catch (const Platform::MailLedger::BadText&) {
        }
        break;
    default:
        try {
            std::vector<int64_t> ids = Server::MailApi::Ids(Server::JsonBody::Parse(text));
            Fuzz::Require(Server::MailApi::Ids(nlohmann::json{{"mailIds", ids}}) == ids,
                          "claim ids do not read back the same");
        } catch (const Server::BadBody&) {
        }
        break;
    }
    return 0;
}
