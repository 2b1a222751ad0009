/*
 * Turns the command line into an AppOptions value in one pass from left to right. Options with a
 * value fetch it through Need, which moves the loop's index on, and each value is checked as it is
 * read; rules between options wait until the loop is done. A rejected argument ends parsing with
 * an AppOptionsError, so the caller never gets half-filled options. Usage puts the result of
 * DefaultDataDir in the help text, so the folder shown depends on the environment.
 */
#include "AppOptions.h"

#include "platform/Backend/BackendClock.h"

#include <cstdlib>
#include <filesystem>

#include "engine/System/NumberText.h"

namespace {

// Leaves i on the value, so the caller's ++i goes on to the next option. The next word is taken
// whatever it looks like: in "--seed --headless" the seed's text is "--headless", which ParseSeed
// then rejects.
std::string Need(const std::vector<std::string>& args, size_t& i, const std::string& option) {
    if (i + 1 >= args.size()) throw AppOptionsError("option " + option + " needs a value");
    return args[++i];
}

double ParseSeconds(const std::string& text) {
    auto value = Engine::NumberText::Decimal<double>(text);
    if (!value || *value < 0)
        throw AppOptionsError("option --seconds: '" + text + "' is not a non-negative number of seconds");
    return *value;
}

unsigned long long ParseSeed(const std::string& text) {
    auto value = Engine::NumberText::Integer<unsigned long long>(text);
    if (!value) throw AppOptionsError("option --seed: '" + text + "' is not a non-negative integer");
    return *value;
}

} // namespace

// A repeated option replaces its earlier value, except --pref, which collects them. --help does
// not end the loop, so a bad option after it still throws.
AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            o.seconds = ParseSeconds(Need(args, i, a));
        } else if (a == "--seed") {
            o.seed = ParseSeed(Need(args, i, a));
        } else if (a == "--data-dir") {
            o.dataDir = Need(args, i, a);
            // An empty dataDir stands for the user's data folder, so an empty argument is refused
            // instead of quietly meaning the default.
            if (o.dataDir.empty()) throw AppOptionsError("option --data-dir needs a folder");
        } else if (a == "--script") {
            o.scriptFile = Need(args, i, a);
            if (o.scriptFile.empty()) throw AppOptionsError("option --script needs a file");
        } else if (a == "--pref") {
            std::string kv = Need(args, i, a);
            auto eq = kv.find('=');
            // The first = splits the text: "a=b=c" gives key a and value b=c. "a=" sets an empty
            // value, while "=b" has no key and is refused.
            if (eq == std::string::npos || eq == 0)
                throw AppOptionsError("option --pref: '" + kv + "' is not KEY=VALUE");
            o.prefs.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--now") {
            std::string text = Need(args, i, a);
            // Parsed only as a check; the option keeps the text as it was typed.
            if (!Platform::BackendClock::ParseIso(text))
                throw AppOptionsError("option --now: '" + text +
                                      "' is not an ISO 8601 date-time (2026-03-02T10:00:00Z or 2026-03-02)");
            o.now = text;
        } else if (a == "--simulate") {
            std::string text = Need(args, i, a);
            auto hours = Engine::NumberText::Decimal<double>(text);
            // !(*hours > 0) also refuses NaN, which a <= 0 test would let through. The limit of 24
            // * 365 = 8760 hours is itself allowed.
            if (!hours || !(*hours > 0) || *hours > 24.0 * 365)
                throw AppOptionsError("option --simulate: '" + text +
                                      "' is not a number of hours above 0 (at most a year)");
            o.simulateHours = *hours;
        } else if (a == "--out") {
            o.outDir = Need(args, i, a);
            if (o.outDir.empty()) throw AppOptionsError("option --out needs a folder");
        } else if (a == "--backend") {
            o.backendUrl = Need(args, i, a);
            // rfind from position 0 can match only at the start, so this is a prefix test. The
            // host and port are not looked at.
            if (o.backendUrl.rfind("http://", 0) != 0 && o.backendUrl.rfind("https://", 0) != 0)
                throw AppOptionsError("option --backend: '" + o.backendUrl +
                                      "' is not a server address (http://HOST:PORT or https://HOST:PORT)");
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            throw AppOptionsError("unknown option '" + a + "' (see --help)");
        }
    }
    // Checked after the loop so that --out may stand before --simulate.
    if (!o.outDir.empty() && !o.simulateHours) throw AppOptionsError("option --out goes with --simulate");
    // o.seconds asks whether a value was given, not how large it is, so --seconds 0 clashes with
    // --simulate too.
    if (o.simulateHours && (!o.scriptFile.empty() || o.seconds || !o.dataDir.empty()))
        throw AppOptionsError("option --simulate plays by itself: it takes no --script, --seconds or --data-dir");
    return o;
}

std::string AppOptions::Usage() {
    return "usage: idle-rpg [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--script FILE]\n"
           "                [--pref KEY=VALUE]... [--now ISO-TIME] [--simulate HOURS [--out DIR]]\n"
           "                [--backend URL]\n"
           "  --headless        no window and no audio; fixed 1/60 s steps at full speed\n"
           "  --seconds S       stop after S seconds of game time\n"
           "  --seed N          seed of the game's random generator\n"
           "  --data-dir DIR    saves, preferences, analytics and log.txt (default " +
           DefaultDataDir() +
           ")\n"
           "  --script FILE     run an automation script\n"
           "  --pref KEY=VALUE  set a preference before start-up (repeatable)\n"
           "  --now ISO-TIME    start the backend's clock at this moment (2026-03-02T10:00:00Z)\n"
           "  --simulate HOURS  play a new player headless for HOURS of game time; write progress.csv\n"
           "                    and progress.png to --out DIR (default ./simulation)\n"
           "  --backend URL     save on a backend server (idle-rpg-server) instead of the embedded backend\n";
}

std::string AppOptions::DefaultDataDir() {
    // A variable set to an empty text counts as unset. XDG_DATA_HOME=/d gives /d/idle-rpg;
    // otherwise HOME=/h gives /h/.local/share/idle-rpg.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "idle-rpg").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local" / "share" / "idle-rpg").string();
    // A relative path, so this last resort depends on the working directory.
    return "idle-rpg-data";
}
