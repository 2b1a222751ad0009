#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The device's display language as a lower-case ISO 639 code ("ko", "en", "zh", ...), or empty
// when the system says nothing usable. Asks SDL when its video or events part is running, and
// otherwise the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as gettext does).
std::string SystemLanguage();

// Replaces what SystemLanguage() reports (a locale text such as "zh_CN.UTF-8" or a bare code);
// nullopt goes back to asking the system. For tests and the command line.
void SetSystemLanguageOverride(std::optional<std::string> locale);

// The language code of one locale text: "zh_CN.UTF-8" -> "zh", "pt-BR" -> "pt", "fr" -> "fr",
// "C" / "POSIX" / "" -> "".
std::string LanguageOfLocale(std::string_view locale);

} // namespace Engine
