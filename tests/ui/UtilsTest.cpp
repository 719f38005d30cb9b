/*
 * Pins the texts that players read for amounts and prices: suffixes, rounding, the decimal
 * separator and the longest text allowed. The tests that depend on the language switch the global
 * Gd::isEn and put it back at the end, since later tests in the same process read it too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/gamedata/Gd.h"
#include "platform/online/Price.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

// The suffix is chosen before rounding, so 999.95 reads 1000 and not 1K. Suffixes combine: 4e12 is
// four thousand billions, 4KB. A negative amount such as -5000 is not shortened.
TEST(Utils, AmountsAreAbbreviated) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {950, "950"},   {999.95, "1000"}, {1000, "1K"},          {1234, "1.2K"},
        {999999, "1000K"}, {1250, "1.2K"}, {-5000, "-5000"}, {123456789, "123.5M"}, {4e12, "4KB"},
        {1e15, "1MB"},     {1e18, "1Q"},   {1e21, "1KQ"},    {1e27, "1BQ"},         {2e33, "2MBQ"},
        {1e36, "1QQ"},     {NAN, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::ShorString(number), text);
    // The texts are joined, not added: "1", "0" and "2", as 2.5 rounds down to the even number.
    EXPECT_EQ(Utils::ShortStringCeiling(0.2) + Utils::ShortStringFloor(0.9) + Utils::ShortStringRound(2.5),
              "102");
}

TEST(Utils, TheDecimalSeparatorIsThatOfTheLanguageOnShow) {
    struct Case {
        double Number;
        const char* English;
        const char* Russian;
    };
    const Case cases[] = {{1234, "1.2K", "1,2K"},
                          {30.1e9, "30.1B", "30,1B"},
                          {1500, "1.5K", "1,5K"},
                          {950, "950", "950"},
                          {4e12, "4KB", "4KB"},
                          {-1.5, "-1.5", "-1,5"},
                          {1.25e100, "1.2e100", "1,2e100"}};
    const bool english = Gd::isEn;
    for (const auto& [number, inEnglish, inRussian] : cases) {
        Gd::isEn = true;
        EXPECT_EQ(Utils::ShorString(number), inEnglish);
        Gd::isEn = false;
        EXPECT_EQ(Utils::ShorString(number), inRussian);
    }
    Gd::isEn = english;
}

// Trailing zeros are dropped, so 5 reads 5EUR; 2 * 1.994 = 3.988 rounds to 3.99. Unlike amounts,
// 4499.1 gets no suffix.
TEST(Utils, PricesHaveAtMostTwoDecimalsInTheLanguagesNotationAndTheirCode) {
    struct Case {
        Price Asked;
        const char* English;
        const char* Russian;
    };
    const Case cases[] = {{{2.99, "USD"}, "2.99USD", "2,99USD"},
                          {{269.1, "RUB"}, "269.1RUB", "269,1RUB"},
                          {{2 * 269.1, "RUB"}, "538.2RUB", "538,2RUB"},
                          {{2 * 2.99, "USD"}, "5.98USD", "5,98USD"},
                          {{5, "EUR"}, "5EUR", "5EUR"},
                          {{0.5, "GBP"}, "0.5GBP", "0,5GBP"},
                          {{2 * 1.994, "CHF"}, "3.99CHF", "3,99CHF"},
                          {{4499.1, "RUB"}, "4499.1RUB", "4499,1RUB"}};
    const bool english = Gd::isEn;
    for (const auto& [price, inEnglish, inRussian] : cases) {
        Gd::isEn = true;
        EXPECT_EQ(Utils::PriceText(price), inEnglish);
        Gd::isEn = false;
        EXPECT_EQ(Utils::PriceText(price), inRussian);
    }
    Gd::isEn = english;
}

TEST(Utils, SumsNoFortuneReachesTakeAPowerOfTen) {
    // Suffixes end below 1e66. The mantissa 9.96 rounds to 10.0 and must carry into the exponent,
    // giving 1e71; infinity reads as the largest double.
    const std::pair<double, const char*> cases[] = {{9.99e65, "999BQQQ"},  {1e66, "1e66"},
                                                    {1.25e100, "1.2e100"}, {9.96e70, "1e71"},
                                                    {DBL_MAX, "1.8e308"},  {INFINITY, "1.8e308"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::ShorString(number), text) << number;
}

TEST(Utils, NoAmountReadsAsNotANumberOrInfinite) {
    for (const double number : {NAN, -NAN, INFINITY, -INFINITY}) {
        for (const std::string& text : {Utils::ShorString(number), Utils::ShortStringCeiling(number),
                                        Utils::ShortStringFloor(number), Utils::ShortStringRound(number)}) {
            std::string lower = text;
            // Lower case catches any spelling; the unsigned char is needed because tolower is
            // undefined for negative values.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(lower.find("nan"), std::string::npos) << text;
            EXPECT_EQ(lower.find("inf"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(Utils::ShorString(NAN), "0");
}

TEST(Utils, NoAmountOutgrowsACounter) {
    for (int power = 0; power <= DBL_MAX_10_EXP; ++power) {
        // The last two lie on either side of a rounding step: 999.94K gives 999.9K, 999.96K gives
        // 1000K.
        for (const double mantissa : {1.0, 1.23456, 9.9994, 9.9996}) {
            // At the highest power 9.9996 overflows to infinity, which the minimum turns back into
            // DBL_MAX.
            const double number = std::min(mantissa * std::pow(10.0, power), DBL_MAX);
            EXPECT_LE(Utils::ShorString(number).size(), 10u) << number << ": " << Utils::ShorString(number);
        }
    }
}

}  // namespace

}  // namespace vellmora
