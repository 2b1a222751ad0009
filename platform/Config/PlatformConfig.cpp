/*
 * Turns JSON text into a PlatformConfig that starts from the struct's defaults and is overwritten
 * only where the text holds a setting. Load reads the file and hands its text to Parse, which
 * looks up each section once through Reader and passes the resulting pointer, null for an absent
 * section, to the typed readers. The first bad value throws ConfigError, so a caller never gets a
 * half-filled config. Keys that no reader asks for are ignored without a message.
 */
#include "platform/Config/PlatformConfig.h"

#include "platform/Core/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

using Json = nlohmann::json;

// Checks and copies single settings. It refers to the caller's name for the text instead of
// copying it, so it must not outlive that string.
struct Reader {
    const std::string& where;

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw ConfigError(where + ": \"" + key + "\" " + what);
    }

    // Null means the section is absent, and the readers then keep their defaults. A section
    // written as JSON null is present but not an object, so it fails.
    const Json* Section(const Json& root, const char* name) const {
        if (!root.contains(name)) return nullptr;
        if (!root[name].is_object()) Fail(name, "must be an object");
        return &root[name];
    }

    // Leaves `out` alone when an optional key is absent. With `required`, an absent section counts
    // as an absent key and fails too.
    void Text(const Json* s, const char* section, const char* key, std::string& out, bool required = false) const {
        std::string full = std::string(section) + "." + key;
        if (!s || !s->contains(key)) {
            if (required) Fail(full, "is missing");
            return;
        }
        if (!(*s)[key].is_string()) Fail(full, "must be a text");
        out = (*s)[key].get<std::string>();
        // Only required texts must have content; an empty optional one is accepted and replaces
        // the default.
        if (required && out.empty()) Fail(full, "must not be empty");
    }

    void Flag(const Json* s, const char* section, const char* key, bool& out) const {
        if (!s || !s->contains(key)) return;
        if (!(*s)[key].is_boolean()) Fail(std::string(section) + "." + key, "must be true or false");
        out = (*s)[key].get<bool>();
    }

    // Both bounds are inclusive and are tested on the double, before the cast, so a huge number is
    // refused instead of overflowing an int. For an int setting the cast drops the fraction: with
    // a minimum of 1, 2.9 becomes 2, while 0.9 is refused.
    template <typename N>
    void Number(const Json* s, const char* section, const char* key, N& out, double min, double max) const {
        if (!s || !s->contains(key)) return;
        const Json& v = (*s)[key];
        std::string full = std::string(section) + "." + key;
        if (!v.is_number()) Fail(full, "must be a number");
        double d = v.get<double>();
        if (d < min || d > max) Fail(full, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
        out = static_cast<N>(d);
    }

    // The check also runs when the key is absent, so the default in `out` has to be one of the two
    // words itself. Case matters: "Accept" is refused.
    void Answer(const Json* s, const char* key, std::string& out) const {
        Text(s, "headless", key, out);
        if (out != "accept" && out != "decline")
            Fail(std::string("headless.") + key, "must be \"accept\" or \"decline\"");
    }
};

// Reads one language-to-text object of a product. At least one language is needed, and `index`
// serves only to build the name in errors, such as store[0].title.
std::map<std::string, std::string> Texts(const Reader& r, const Json& product, const char* key, size_t index) {
    std::string where = "store[" + std::to_string(index) + "]." + key;
    std::map<std::string, std::string> out;
    if (!product.contains(key) || !product[key].is_object() || product[key].empty())
        r.Fail(where, "must be an object of texts by language");
    for (const auto& [language, text] : product[key].items()) {
        if (!text.is_string()) r.Fail(where + "." + language, "must be a text");
        out[language] = text.get<std::string>();
    }
    return out;
}

} // namespace

PlatformConfig PlatformConfig::Parse(const std::string& text, const std::string& where) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so callers see a
    // ConfigError and not the JSON library's own exception.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw ConfigError(where + ": not a JSON object");
    Reader r{where};
    PlatformConfig c;
    const Json* backend = r.Section(root, "backend");
    // Required even when the whole backend section is absent. Together with ads.rewardedUnitId it
    // is a setting without which no config loads.
    r.Text(backend, "backend", "titleId", c.Backend.TitleId, true);
    r.Text(backend, "backend", "databaseFile", c.Backend.DatabaseFile);
    r.Text(backend, "backend", "signingKeyFile", c.Backend.SigningKeyFile);
    r.Number(backend, "backend", "codeLifetimeSeconds", c.Backend.CodeLifetimeSeconds, 1, 86400);
    r.Number(backend, "backend", "headlessDelayFrames", c.Backend.HeadlessDelayFrames, 1, 600);
    r.Text(backend, "backend", "url", c.Backend.Url);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It is case-sensitive, and an empty url skips it.
    if (!c.Backend.Url.empty() && c.Backend.Url.rfind("http://", 0) != 0 && c.Backend.Url.rfind("https://", 0) != 0)
        r.Fail("backend.url", "must start with http:// or https://");
    r.Number(backend, "backend", "timeoutMs", c.Backend.TimeoutMs, 100, 600000);
    r.Number(backend, "backend", "maxAttempts", c.Backend.MaxAttempts, 1, 20);
    r.Text(backend, "backend", "caFile", c.Backend.CaFile);
    const Json* services = r.Section(root, "gameServices");
    r.Flag(services, "gameServices", "createAccountAutomatically", c.GameServices.CreateAccountAutomatically);
    r.Flag(services, "gameServices", "failAutomaticSignIn", c.GameServices.FailAutomaticSignIn);
    const Json* ads = r.Section(root, "ads");
    r.Text(ads, "ads", "rewardedUnitId", c.Ads.RewardedUnitId, true);
    r.Flag(ads, "ads", "fill", c.Ads.Fill);
    r.Number(ads, "ads", "countdownSeconds", c.Ads.CountdownSeconds, 0, 120);
    r.Number(ads, "ads", "firstRetrySeconds", c.Ads.FirstRetrySeconds, 0.1, 3600);
    r.Number(ads, "ads", "maxRetrySeconds", c.Ads.MaxRetrySeconds, 0.1, 86400);
    // Compares the final values, defaults included: a file that sets only firstRetrySeconds to 90
    // fails against the default maximum of 60.
    if (c.Ads.MaxRetrySeconds < c.Ads.FirstRetrySeconds)
        r.Fail("ads.maxRetrySeconds", "must not be below firstRetrySeconds");
    const Json* app = r.Section(root, "appServices");
    r.Text(app, "appServices", "status", c.AppServices.Status);
    const Json* headless = r.Section(root, "headless");
    r.Answer(headless, "signIn", c.Headless.SignIn);
    r.Answer(headless, "rewardedAd", c.Headless.RewardedAd);
    r.Answer(headless, "purchase", c.Headless.Purchase);
    // An absent store leaves the product list empty, and so does an empty array.
    if (root.contains("store")) {
        if (!root["store"].is_array()) r.Fail("store", "must be a list of products");
        size_t i = 0;
        for (const Json& p : root["store"]) {
            std::string where = "store[" + std::to_string(i) + "]";
            // The order of these tests matters: the key is looked up only once the product is
            // known to be an object that contains it, because indexing a const JSON value by an
            // absent key is not allowed.
            if (!p.is_object() || !p.contains("productId") || !p["productId"].is_string() ||
                p["productId"].get<std::string>().empty())
                r.Fail(where + ".productId", "must be a non-empty text");
            StoreProduct product{p["productId"].get<std::string>(), Texts(r, p, "title", i), Texts(r, p, "price", i)};
            // Ids must be unique within the list. The error names the later product: if entries 0
            // and 2 share an id, store[2] is reported.
            for (const auto& other : c.Store)
                if (other.Id == product.Id) r.Fail(where + ".productId", "repeats '" + product.Id + "'");
            c.Store.push_back(std::move(product));
            ++i;
        }
    }
    return c;
}

// An empty file can be read, so it fails in Parse as not being a JSON object, not here as
// unreadable.
PlatformConfig PlatformConfig::Load(const std::string& path) {
    auto text = AtomicFile::Read(path);
    if (!text) throw ConfigError(path + ": cannot be read");
    return Parse(*text, path);
}

} // namespace Platform
