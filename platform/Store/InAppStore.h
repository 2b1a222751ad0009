#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class MainLoop;
class OverlayPresenter;

// One product of the store's catalogue: its titles and price texts by language member name
// ("English", "Korean", ...).
struct StoreProduct {
    std::string Id;
    std::map<std::string, std::string> Titles;
    std::map<std::string, std::string> Prices;
};

struct StorePurchase {
    std::string TransactionId;
    std::string ProductId;
};

// The in-app store stand-in: a catalogue, a confirm/cancel overlay, completion and cancellation
// events, and a record of purchases (purchases.json in the data folder). A paid purchase is
// recorded before it is reported; the game then calls Finish once it has granted it, and Finish
// answers true only the first time, so one purchase is never granted twice, not even after a
// restart that reports it again.
class InAppStore {
public:
    InAppStore(MainLoop& loop, OverlayPresenter& presenter, std::vector<StoreProduct> catalogue, std::string dataDir);

    bool HasProduct(const std::string& productId) const;
    // The price text in `language`, else in English, else the first one; nothing for an unknown product.
    std::optional<std::string> PriceText(const std::string& productId, const std::string& language) const;
    std::optional<std::string> Title(const std::string& productId, const std::string& language) const;

    // Asks through the overlay; `completed` or `cancelled` runs on the main loop.
    void Purchase(const std::string& productId, const std::string& language,
                  std::function<void(const StorePurchase&)> completed,
                  std::function<void(const std::string& reason)> cancelled);

    // Paid purchases not yet finished (cut short by a crash, say): the game grants them again.
    std::vector<StorePurchase> Unfinished() const;
    // Marks a paid purchase granted. True only for a paid, unfinished purchase.
    bool Finish(const std::string& transactionId);

    std::string RecordPath() const { return _recordPath; }

private:
    struct Record {
        std::string ProductId;
        bool Finished = false;
    };
    void ReadRecords();
    bool WriteRecords(std::string* error);
    const StoreProduct* Find(const std::string& productId) const;

    MainLoop& _loop;
    OverlayPresenter& _presenter;
    std::vector<StoreProduct> _catalogue;
    std::string _recordPath;
    std::map<std::string, Record> _records; // by transaction id
};

} // namespace Platform
