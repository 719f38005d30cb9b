/*
 * Checks how the game data turns a key into text, how CompositeFormat fills placeholders and how a
 * product's name is cut from its id. Text relies on CompositeFormat, and a text that cannot be
 * filled gives way to its key.
 */
#include "core/gamedata/Gd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellmora {
namespace {

TEST(Gd, TextPicksTheLanguageAndFallsBackToTheKey) {
    Gd data;
    data.LocalItems = {{"fish", {.Ru = "Рыб: {0}", .En = "{0} fish"}}, {"second", {.En = "{1}"}}};
    const FormatArg five[] = {5};
    EXPECT_EQ(data.Text("fish", true, five), "5 fish");
    EXPECT_EQ(data.Text("fish", false, five), "Рыб: 5");
    EXPECT_EQ(data.Text("fish", true), "{0} fish");
    EXPECT_EQ(data.Text("missing {0}", true, five), "missing {0}");
    EXPECT_EQ(data.Text("second", true, five), "second");
    // Without arguments the missing Russian text comes back empty; with arguments, as below, the
    // key takes its place.
    EXPECT_EQ(data.Text("second", false), "");
    EXPECT_EQ(data.Text("second", false, five), "second");
}

TEST(CompositeFormat, FillsPlaceholders) {
    // (1.1 - 1) * 100 is slightly more than 10 in binary and must still print as 10. Halves round
    // away from zero, so 2.5 gives 3, and a result of zero loses its minus sign. Widths count
    // letters and not bytes: two Cyrillic letters get three spaces to fill 5.
    const struct {
        const char* Text;
        FormatArg Arg;
        const char* Expected;
    } cases[] = {
        {"{0}+{0}", "a", "a+a"},
        {"{{{0}}}", 1, "{1}"},
        {"{0}", "{0}", "{0}"},
        {"{0}", (1.1 - 1) * 100, "10"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -0.2, "0"},
        {"{0:f2}", 3, "3.00"},
        {"{0:F1}", -1.26, "-1.3"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 20.0, "20"},
        {"{0:d3}", -5, "-005"},
        {"{0:n0}", 1234567, "1,234,567"},
        {"{0:f2}", NAN, "NaN"},
        {"{0:f2}", "text", "text"},
        {"[{0,5}]", "ёж", "[   ёж]"},
        {"[{0,-4:00}]", 1, "[01  ]"},
    };
    for (const auto& [text, arg, expected] : cases)
        EXPECT_EQ(CompositeFormat(text, {&arg, 1}), expected) << text;
}

TEST(CompositeFormat, RefusesWhatDoesNotFit) {
    const FormatArg args[] = {1.5};
    // {1} asks for a second argument where there is one, and d does not take the fraction 1.5.
    for (const char* text : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,}", "{0:d}", "{0:q}",
                             "{0,2000000000}", "{0:f2000000000}"}) {
        EXPECT_EQ(CompositeFormat(text, args), std::nullopt) << text;
    }
}

TEST(PurchaseInfo, NameIsTheLastNonEmptyPartOfTheId) {
    EXPECT_EQ(PurchaseInfo{.Id = "com.maker.pack"}.GetName(), "pack");
    EXPECT_EQ(PurchaseInfo{.Id = "com.maker."}.GetName(), "maker");
    EXPECT_EQ(PurchaseInfo{.Id = "pack"}.GetName(), "pack");
    EXPECT_EQ(PurchaseInfo{.Id = ".."}.GetName(), "");
}

}  // namespace
}  // namespace vellmora
