#include "platform/Backend/MailLedger.h"

#include <nlohmann/json.hpp>

namespace Platform {

MailLedger MailLedger::FromText(const std::optional<std::string>& text) {
    MailLedger ledger;
    if (!text) return ledger;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw BadText(std::string(Key) + ": not a JSON object");
    auto it = json.find("granted");
    if (it == json.end() || !it->is_array()) throw BadText(std::string(Key) + ".granted: not a list");
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& v = (*it)[i];
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)))
            throw BadText(std::string(Key) + ".granted[" + std::to_string(i) + "]: not a mail id");
        ledger._granted.insert(v.get<int64_t>());
    }
    return ledger;
}

std::string MailLedger::ToText() const { return nlohmann::json{{"granted", _granted}}.dump(); }

MailList MailLedger::Take(const MailList& claimed) {
    MailList fresh;
    for (const Mail& m : claimed)
        if (m.Claimed && _granted.insert(m.Id).second) fresh.push_back(m);
    return fresh;
}

void MailLedger::KeepOnly(const MailList& listed) {
    // A list cut at its length may leave out older mail that is still listed later.
    if (listed.size() >= MailLimits::MaxListed) return;
    std::set<int64_t> kept;
    for (const Mail& m : listed)
        if (_granted.count(m.Id)) kept.insert(m.Id);
    _granted = std::move(kept);
}

} // namespace Platform
