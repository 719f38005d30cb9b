#include <gtest/gtest.h>

#include <cmath>

#include "ui/Utils.h"

namespace vellmora {

namespace {

TEST(Utils, AmountsAreAbbreviated) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {950, "950"},   {999.95, "1000"}, {1000, "1K"},          {1234, "1.2K"},
        {999999, "1000K"}, {1250, "1.2K"}, {-5000, "-5000"}, {123456789, "123.5M"}, {4e12, "4KB"},
        {1e15, "1MB"},     {1e18, "1Q"},   {1e21, "1KQ"},    {1e27, "1BQ"},         {2e33, "2MBQ"},
        {1e36, "1QQ"},     {NAN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::ShorString(number), text);
    EXPECT_TRUE(Utils::ShorString(INFINITY).ends_with("QQQ"));
    EXPECT_EQ(Utils::ShortStringCeiling(0.2) + Utils::ShortStringFloor(0.9) + Utils::ShortStringRound(2.5),
              "102");
}

}  // namespace

}  // namespace vellmora
