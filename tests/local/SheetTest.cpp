/*
 * Checks how open sheets share the hold on the game's focus and time, and how their buttons and
 * the back key answer. Focus returns with the last sheet closed, time with the last one that
 * pauses.
 */
#include "local/Sheet.h"

#include "fixtures/ServiceBench.h"

namespace vellmora {

namespace {

using Sheets = ServiceBench;

TEST_F(Sheets, TheGameGetsItsFocusAndTimeBackOnlyWhenNoSheetHoldsThem) {
    const Engine& engine = Engine::Current();
    Sheet& small = Sheet::Open({.Name = "Small"});
    EXPECT_FALSE(engine.HasFocus());
    EXPECT_FALSE(engine.IsPaused());

    Sheet& full = Sheet::Open({.Name = "Full", .PausesGame = true});
    EXPECT_TRUE(engine.IsPaused());
    full.Close();
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FALSE(engine.HasFocus());
    small.Close();
    EXPECT_TRUE(engine.HasFocus());
}

TEST_F(Sheets, ButtonsAndTheBackKeyWorkWhileTheGameIsPausedAndAnswerOnce) {
    std::string answers;
    const auto open = [&]() -> Sheet& {
        Sheet& sheet =
            Sheet::Open({.Name = "Ask", .PausesGame = true, .OnDismissed = [&] { answers += 'n'; }});
        sheet.AddDismissButton("No", "No");
        sheet.AddButton("Yes", "Yes", "ui/button_green", [&] { answers += 'y'; });
        return sheet;
    };
    open();
    Tap("Ask/No");
    open();
    PressBack();
    PressBack();
    open().Dismissible = false;
    PressBack();
    Tap("Ask/Yes");

    // The No button and the first back key give "nn". The second back key finds no sheet, the
    // third meets one that cannot be dismissed, and Yes adds the "y".
    EXPECT_EQ(answers, "nny");
    EXPECT_EQ(Find("Ask"), nullptr);
}

}  // namespace

}  // namespace vellmora
