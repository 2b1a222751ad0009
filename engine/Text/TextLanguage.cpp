#include "engine/Text/TextLanguage.h"

namespace Engine {

TextLanguage TextLanguage::ForName(std::string_view name) {
    TextLanguage language;
    language.Name = std::string(name);
    if (name == "Korean") {
        language.Locale = "ko";
        language.FontconfigLang = "ko";
        language.Script = "Hang";
        language.SampleText = "\xEA\xB0\x80\xED\x9E\xA3"; // 가힣
    } else if (name == "Japanese") {
        language.Locale = "ja";
        language.FontconfigLang = "ja";
        language.SampleText = "\xE3\x81\x82\xE3\x82\xA2\xE6\xBC\xA2"; // あア漢
    } else if (name == "Chinese") {
        language.Locale = "zh";
        language.FontconfigLang = "zh-cn";
        language.Script = "Hani";
        language.SampleText = "\xE4\xB8\xAD\xE6\x96\x87"; // 中文
    } else if (name == "Thai") {
        language.Locale = "th";
        language.FontconfigLang = "th";
        language.Script = "Thai";
        language.SampleText = "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88"; // กี่
    } else if (name == "French") {
        language.Locale = "fr";
        language.FontconfigLang = "fr";
        language.Script = "Latn";
        language.SampleText = "\xC3\xA9\xC3\xA7\xC5\x93"; // éçœ
    } else {
        language.Locale = "en";
        language.FontconfigLang = "en";
        language.Script = "Latn";
        language.SampleText = "Ag";
    }
    return language;
}

} // namespace Engine
