#include "server/MailCommand.h"

#include "server/ItemCatalogue.h"
#include "server/OperatorToken.h"
#include "server/PostgresStorage.h"

#include "platform/Backend/BackendClock.h"
#include "platform/Backend/BackendLogic.h"
#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/SqliteDatabase.h"
#include "platform/Backend/SqliteStorage.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Server {

namespace {

using Platform::MailAttachment;

int64_t Whole(const std::string& option, const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw MailCommand::Error("option " + option + ": '" + text + "' is not a whole number");
    return value;
}

MailAttachment Item(const std::string& text) {
    auto first = text.find(':');
    auto second = first == std::string::npos ? std::string::npos : text.find(':', first + 1);
    if (second == std::string::npos)
        throw MailCommand::Error("option --item: '" + text + "' is not KIND:ID:COUNT (such as Weapon:3:1)");
    return {text.substr(0, first), Whole("--item", text.substr(first + 1, second - first - 1)),
            Whole("--item", text.substr(second + 1))};
}

// A duration from now or a moment, in ms by `clock`.
int64_t When(const std::string& option, const std::string& text, const Platform::BackendClock& clock) {
    auto now = clock.Now();
    auto ms = [](Platform::BackendClock::TimePoint t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    };
    std::string signedText = !text.empty() && text[0] >= '0' && text[0] <= '9' ? "+" + text : text;
    if (auto by = Platform::BackendClock::ParseDuration(signedText); by && text.find('-') == std::string::npos)
        return ms(now) + by->count();
    if (auto moment = Platform::BackendClock::ParseIso(text)) return ms(*moment);
    throw MailCommand::Error("option " + option + ": '" + text +
                             "' is neither a duration (7d, 12h, 90m) nor a moment (2027-01-10T09:00:00Z)");
}

std::unique_ptr<Platform::BackendStorage> Open(const std::string& db) {
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStorage>(db);
    // A mistyped path would make a new database that no server reads, and the mail would be lost.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(db, ec))
        throw MailCommand::Error("there is no database " + db + " (give the server's --db)");
    Platform::SqliteStorage::Options sqlite;
    sqlite.Path = db;
    // Long enough for a game's write to the embedded backend's file; a server never lets go.
    sqlite.BusyTimeoutMs = 500;
    try {
        return std::make_unique<Platform::SqliteStorage>(sqlite);
    } catch (const Platform::StorageError& e) {
        throw Platform::StorageError(std::string(e.what()) +
                                         " (a server running on this SQLite file holds it: stop it first)",
                                     e.Code());
    }
}

} // namespace

MailCommand::Options MailCommand::Parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "send") throw Error("say what to do: mail send or mail token (see mail --help)");
    Options o;
    bool to = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--all") {
            o.ToAll = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) throw Error("unexpected argument '" + a + "'");
        if (i + 1 >= args.size()) throw Error("option " + a + " needs a value");
        const std::string& value = args[++i];
        if (a == "--db")
            o.Db = value;
        else if (a == "--to") {
            if (value.empty()) throw Error("option --to needs a player id");
            o.Draft.ToPlayer = value;
            to = true;
        } else if (a == "--title")
            o.Draft.Title = value;
        else if (a == "--text")
            o.Draft.Text = value;
        else if (a == "--gold" || a == "--dia")
            o.Draft.Attachments.push_back({a == "--gold" ? "Gold" : "Dia", 0, Whole(a, value)});
        else if (a == "--item")
            o.Draft.Attachments.push_back(Item(value));
        else if (a == "--starts")
            o.Starts = value;
        else if (a == "--expires")
            o.Expires = value;
        else
            throw Error("unknown option '" + a + "'");
    }
    if (to == o.ToAll) throw Error("say who gets the mail: --to PLAYER or --all, one of them");
    if (o.Draft.Title.empty()) throw Error("option --title is needed");
    if (o.Expires.empty()) throw Error("option --expires is needed (such as 7d)");
    if (o.Db.empty()) throw Error("option --db needs a value");
    return o;
}

std::string MailCommand::Token(const std::vector<std::string>& args, const std::string& environmentKey) {
    std::string keyFile = "idle-rpg-server.key";
    int64_t lifetime = 3600;
    for (size_t i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size()) throw Error("option " + args[i] + " needs a value");
        if (args[i] == "--key-file")
            keyFile = args[++i];
        else if (args[i] == "--lifetime") {
            lifetime = Whole("--lifetime", args[++i]);
            if (lifetime < 1 || lifetime > 30 * 24 * 3600)
                throw Error("option --lifetime: from 1 to 2592000 seconds (30 days)");
        } else
            throw Error("unknown option '" + args[i] + "'");
    }
    std::string key = environmentKey;
    if (key.empty()) {
        // Read, never made: a token under a new key would be good for no server.
        std::ifstream in(keyFile);
        if (!(in >> key) || key.size() < 32)
            throw Error("no signing key: set IDLE_RPG_SERVER_KEY or give the server's --key-file (" + keyFile + ")");
    }
    return OperatorToken::Issue(key, std::chrono::system_clock::now() + std::chrono::seconds(lifetime));
}

int MailCommand::Run(const std::vector<std::string>& args, FILE* out, FILE* err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage().c_str(), out);
        return 0;
    }
    if (!args.empty() && args[0] == "token") {
        try {
            const char* key = std::getenv("IDLE_RPG_SERVER_KEY");
            std::fprintf(out, "%s\n", Token(args, key ? key : "").c_str());
            return 0;
        } catch (const Error& e) {
            std::fprintf(err, "idle-rpg-server mail: %s\n", e.what());
            return 2;
        }
    }
    try {
        Options o = Parse(args);
        Platform::BackendClock clock;
        Platform::MailDraft draft = o.Draft;
        draft.StartsMs = o.Starts.empty() ? When("--starts", "0s", clock) : When("--starts", o.Starts, clock);
        draft.ExpiresMs = When("--expires", o.Expires, clock);
        auto storage = Open(o.Db);
        Platform::BackendLogic::Settings settings;
        settings.KnownItem = &ItemCatalogue::Has;
        Platform::BackendLogic logic(*storage, clock, settings);
        int64_t id = logic.SendMail(draft);
        std::fprintf(out, "mail %lld sent to %s\n", static_cast<long long>(id),
                     o.ToAll ? "everyone" : draft.ToPlayer.c_str());
        return 0;
    } catch (const Error& e) {
        std::fprintf(err, "idle-rpg-server mail: %s\n", e.what());
    } catch (const Platform::BackendRefusal& e) {
        std::fprintf(err, "idle-rpg-server mail: %s; nothing was sent\n", e.what());
    } catch (const Platform::StorageError& e) {
        std::fprintf(err, "idle-rpg-server mail: %s; nothing was sent\n", e.what());
    }
    return 2;
}

std::string MailCommand::Usage() {
    return "usage: idle-rpg-server mail send (--to PLAYER | --all) --title TEXT [--text TEXT]\n"
           "                            [--gold N] [--dia N] [--item KIND:ID:COUNT]...\n"
           "                            [--starts WHEN] --expires WHEN [--db FILE|URI]\n"
           "  --to PLAYER | --all    one player's mailbox, or every player's (those who join later too)\n"
           "  --title, --text        shown as written (title up to 120 bytes, text up to 2000)\n"
           "  --gold N, --dia N      currencies, 1 to 2147483647\n"
           "  --item KIND:ID:COUNT   Weapon, Accessory or Skill by its table id (up to 10 attachments)\n"
           "  --starts, --expires    a duration from now (7d, 12h, 90m) or a moment (2027-01-10T09:00:00Z)\n"
           "  --db FILE|URI          the server's database (default idle-rpg-server.db); a server\n"
           "                         holds its SQLite file while it runs, PostgreSQL takes mail any time\n"
           "       idle-rpg-server mail token [--key-file FILE] [--lifetime SECONDS]\n"
           "  prints a token for POST /v1/operator/mail of a running server with this signing key\n"
           "  (IDLE_RPG_SERVER_KEY, else --key-file, default idle-rpg-server.key); lifetime default 3600\n";
}

} // namespace Server
