/*
 * Checks the number helpers at their edges: conversion that saturates, rounding of halves to even,
 * text of fifteen digits, and parsing that takes the whole text or nothing.
 */
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace vellmora {
namespace {

TEST(Numbers, SaturateCutsTheFractionAndStopsAtTheLimits) {
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<int>(1e30), INT32_MAX);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    // This is 2 to the power of 63, one more than the largest 64-bit integer.
    EXPECT_EQ(Saturate<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(Saturate<std::uint32_t>(-1), 0U);
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    // Binary holds 0.125 exactly, so this is a true tie and goes to the even 0.12.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    // Scaling this by 100 would overflow to infinity, so the value has to come back unchanged.
    EXPECT_EQ(RoundHalfEven(1e308, 2), 1e308);
}

TEST(Numbers, TextHasFifteenDigitsAndNoTrailingZeros) {
    const std::pair<double, const char*> cases[] = {{2, "2"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {-0.0, "0"},
                                                    {999'999'999'999'999, "999999999999999"},
                                                    {1e15, "1E+15"},
                                                    {std::nan(""), "NaN"},
                                                    {-HUGE_VAL, "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
}

TEST(Numbers, OnlyAWholeTextParses) {
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseDouble("1.5e3"), 1500);
    // The last text is one more than the largest 32-bit integer.
    for (const char* text : {"", "12x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

}  // namespace
}  // namespace vellmora
