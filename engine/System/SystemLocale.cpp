#include "engine/System/SystemLocale.h"

#include "engine/System/SystemCalls.h"

#include <cctype>
#include <cstdlib>

namespace Engine {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

std::string FromEnvironment() {
    // LANGUAGE is a priority list ("zh_CN:en"); gettext ignores it under the C locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // Later variables are not tried: LC_ALL=C with LANG=fr_FR gives an empty result.
        if (LanguageOfLocale(value).empty()) break; // C or POSIX: no language preference
        if (const char* list = std::getenv("LANGUAGE"); list && *list) {
            std::string_view rest(list);
            while (!rest.empty()) {
                size_t colon = rest.find(':');
                // For "C:de_DE" the first piece yields nothing and the second gives "de". Without
                // a colon, substr takes all that is left.
                std::string code = LanguageOfLocale(rest.substr(0, colon));
                if (!code.empty()) return code;
                rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
            }
        }
        return LanguageOfLocale(value);
    }
    return {};
}

} // namespace

std::string LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "zh_CN" stopped at the underscore and passes as "zh"; "english" is too long and is refused.
    if (code == "c" || code == "posix" || code.size() < 2 || code.size() > 3) return {};
    return code;
}

std::string SystemLanguage() {
    if (Override()) return LanguageOfLocale(*Override());
    if (std::string code = SystemCalls::PreferredLanguage(); !code.empty()) return code;
    return FromEnvironment();
}

void SetSystemLanguageOverride(std::optional<std::string> locale) { Override() = std::move(locale); }

} // namespace Engine
