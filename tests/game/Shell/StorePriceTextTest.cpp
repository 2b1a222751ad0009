#include "Data/Enums/EnumTraits.h"
#include "Utils/Define.h"
#include "Utils/NumberFormat.h"

#include "platform/Config/PlatformConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The store hands the shop its price texts as they stand ("฿1,750", "49,99 €"): the figure in
// each must read as the game's own numbers do in that language, or a Thai player sees "฿1750"
// beside "5,000" dia.
TEST(StorePriceText, TheShippedPricesGroupTheirFiguresAsTheLanguageDoes) {
    auto config = Platform::PlatformConfig::Load(std::string(IDLE_RPG_ASSET_DIR) + "/Config/platform.json");
    ASSERT_FALSE(config.Store.empty());
    const std::string figureBytes = "0123456789,.\xC2\xA0";
    for (const auto& product : config.Store)
        for (const auto& [languageName, price] : product.Prices) {
            SCOPED_TRACE(product.Id + " " + languageName + " " + price);
            const auto language = EnumTryParse<Define::Language>(languageName);
            ASSERT_TRUE(language.has_value());
            const size_t begin = price.find_first_of("0123456789");
            ASSERT_NE(begin, std::string::npos);
            size_t end = price.find_first_not_of(figureBytes, begin);
            if (end == std::string::npos) end = price.size();
            std::string figure = price.substr(begin, end - begin);
            while (!figure.empty() && (figure.back() == ' ' || figure.back() == '\xA0' || figure.back() == '\xC2'))
                figure.pop_back();
            // The figure's value, whatever its separators; cents where it has two decimals.
            const std::string decimal = language == Define::Language::French ? "," : ".";
            const size_t dot = figure.rfind(decimal);
            const bool cents = dot != std::string::npos && figure.size() - dot == 3;
            std::string digits;
            for (char c : figure)
                if (c >= '0' && c <= '9') digits.push_back(c);
            const int64_t value = std::stoll(digits);
            const std::string expected = cents
                                             ? NumberFormat::Format(static_cast<double>(value) / 100.0, "N2", *language)
                                             : NumberFormat::Format(value, "N0", *language);
            EXPECT_EQ(figure, expected);
        }
}

} // namespace
