#include "engine/Text/TextLanguage.h"

// The languages the engine's text tests write in, handed over as an application does at
// start-up, under "Fonts/Font_<Name>" like the game's.
namespace {

Engine::TextLanguage Language(const char* name, const char* locale, const char* fontconfig, const char* script,
                              const char* sample, std::vector<std::string> families) {
    return {name, locale, fontconfig, script, sample, std::move(families), std::string("Fonts/Font_") + name};
}

const bool installed = [] {
    Engine::TextLanguage::Install({
        Language("Korean", "ko", "ko", "Hang", "가힣", {"Noto Sans CJK KR"}),
        Language("Japanese", "ja", "ja", "", "あア漢", {"Noto Sans CJK JP"}),
        Language("Chinese", "zh", "zh-cn", "Hani", "中文", {"Noto Sans CJK SC"}),
        Language("Thai", "th", "th", "Thai", "กี่", {"Noto Sans Thai", "Loma"}),
        Language("English", "en", "en", "Latn", "Ag", {"Noto Sans CJK KR", "DejaVu Sans"}),
        Language("French", "fr", "fr", "Latn", "éçœ", {"Noto Sans CJK KR", "DejaVu Sans"}),
    });
    return true;
}();

} // namespace
