/*
 * Sells catalogue products through a confirm overlay and keeps a JSON file of the purchases made.
 * The constructor loads that file into _records; Purchase adds an unfinished record and Finish
 * marks it finished, and both write the file before they report success. When the write fails they
 * undo the change in memory, so _records does not run ahead of the file. After a restart,
 * Unfinished gives back what was paid but not yet granted.
 */
#include "platform/Store/InAppStore.h"

#include "platform/Core/AtomicFile.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"
#include "platform/Overlays/OverlayPresenter.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace Platform {

namespace {

// Tries the asked language, then English, then the alphabetically first entry; no value means
// there are no texts at all.
std::optional<std::string> InLanguage(const std::map<std::string, std::string>& texts, const std::string& language) {
    if (auto it = texts.find(language); it != texts.end()) return it->second;
    if (auto it = texts.find("English"); it != texts.end()) return it->second;
    if (!texts.empty()) return texts.begin()->second;
    return std::nullopt;
}

} // namespace

InAppStore::InAppStore(MainLoop& loop, OverlayPresenter& presenter, std::vector<StoreProduct> catalogue,
                       std::string dataDir)
    : _loop(loop),
      _presenter(presenter),
      _catalogue(std::move(catalogue)),
      _recordPath((std::filesystem::path(dataDir) / "purchases.json").string()) {
    ReadRecords();
}

void InAppStore::ReadRecords() {
    auto text = AtomicFile::Read(_recordPath);
    if (!text) return;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // Kept aside, never overwritten: it may be the only trace of a paid purchase.
        std::string aside = _recordPath + ".corrupt";
        std::error_code ec;
        // Moved away because the next WriteRecords replaces the file at this path with the records
        // in memory alone.
        std::filesystem::rename(_recordPath, aside, ec);
        std::fprintf(stderr, "[warning] the purchase record %s does not read; moved to %s\n", _recordPath.c_str(),
                     aside.c_str());
        return;
    }
    for (const auto& [tx, r] : json.items()) {
        if (!r.is_object() || !r.contains("product") || !r["product"].is_string()) continue;
        // A missing "finished" counts as false, so the purchase is offered again by Unfinished
        // rather than taken as granted.
        _records[tx] = Record{r["product"].get<std::string>(), r.value("finished", false)};
    }
}

bool InAppStore::WriteRecords(std::string* error) {
    nlohmann::json json = nlohmann::json::object();
    // Writes the whole map, not one change, so _records must already hold the new state when this
    // is called.
    for (const auto& [tx, r] : _records) json[tx] = {{"product", r.ProductId}, {"finished", r.Finished}};
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_recordPath).parent_path(), ec);
    return AtomicFile::Write(_recordPath, json.dump(1) + "\n", error);
}

// The pointer leads into _catalogue and holds only while that vector is unchanged. With duplicate
// ids the first entry wins.
const StoreProduct* InAppStore::Find(const std::string& productId) const {
    for (const auto& p : _catalogue)
        if (p.Id == productId) return &p;
    return nullptr;
}

bool InAppStore::HasProduct(const std::string& productId) const { return Find(productId) != nullptr; }

std::optional<std::string> InAppStore::PriceText(const std::string& productId, const std::string& language) const {
    const StoreProduct* p = Find(productId);
    return p ? InLanguage(p->Prices, language) : std::nullopt;
}

std::optional<std::string> InAppStore::Title(const std::string& productId, const std::string& language) const {
    const StoreProduct* p = Find(productId);
    return p ? InLanguage(p->Titles, language) : std::nullopt;
}

void InAppStore::Purchase(const std::string& productId, const std::string& language,
                          std::function<void(const StorePurchase&)> completed,
                          std::function<void(const std::string&)> cancelled) {
    if (!HasProduct(productId)) {
        _loop.Post([cancelled, productId] {
            if (cancelled) cancelled("unknown product '" + productId + "'");
        });
        return;
    }
    // A product without a title shows its id, and one without a price shows an empty text.
    OverlayRequest request{OverlayKind::Purchase, Title(productId, language).value_or(productId),
                           PriceText(productId, language).value_or(""), 0};
    // Keeps this and copies of the rest: the store must outlive an open overlay, while the
    // caller's arguments need not.
    _presenter.Present(request, [this, productId, completed, cancelled](OverlayAnswer answer) {
        if (answer != OverlayAnswer::Accepted) {
            if (cancelled) cancelled("cancelled");
            return;
        }
        std::string tx = ServerAuthCode::RandomHex(12);
        // Entered as unfinished and written before completed runs: if the game stops before it
        // calls Finish, the next start finds the purchase in Unfinished.
        _records[tx] = Record{productId, false};
        std::string error;
        if (!WriteRecords(&error)) {
            // Not paid when it cannot be recorded.
            _records.erase(tx);
            if (cancelled) cancelled("the purchase could not be recorded: " + error);
            return;
        }
        if (completed) completed(StorePurchase{tx, productId});
    });
}

std::vector<StorePurchase> InAppStore::Unfinished() const {
    std::vector<StorePurchase> out;
    // The order follows the random transaction ids, not the order of purchase.
    for (const auto& [tx, r] : _records)
        if (!r.Finished) out.push_back(StorePurchase{tx, r.ProductId});
    return out;
}

bool InAppStore::Finish(const std::string& transactionId) {
    auto it = _records.find(transactionId);
    if (it == _records.end() || it->second.Finished) return false;
    it->second.Finished = true;
    std::string error;
    if (!WriteRecords(&error)) {
        // Back to unfinished, so that a later Finish for the same purchase can still succeed.
        it->second.Finished = false;
        std::fprintf(stderr, "[warning] %s\n", error.c_str());
        return false;
    }
    return true;
}

} // namespace Platform
