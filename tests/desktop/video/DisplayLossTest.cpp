#include "desktop/video/DisplayLoss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace vellmora {
namespace {

using testing::ExitedWithCode;

void Say(const char* what) {
    std::fprintf(stderr, "%s\n", what);
}

// Each case notices the loss as Xlib's handler does, which ends the process.
TEST(DisplayLossDeathTest, OnlyALossBetweenFramesRunsTheSavePass) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto savePass = [] { Say("saved"); };
    EXPECT_EXIT(DisplayLoss::BetweenFrames(DisplayLoss::Notice, savePass), ExitedWithCode(1),
                "The game saves and ends\nsaved\n$");
    // The frame after a step between frames writes in part, and so does one that a step's failure left.
    EXPECT_EXIT(
        {
            DisplayLoss::BetweenFrames([] {}, savePass);
            try {
                DisplayLoss::BetweenFrames([] { throw std::runtime_error("no input"); }, savePass);
            } catch (const std::runtime_error&) {
            }
            DisplayLoss::Notice();
            Say("went on");
        },
        ExitedWithCode(1), "during a frame. The game ends without saving that frame[^\n]*\n$");
    // The save pass reads a quit from the window, which knows the display is gone; a call in the pass that
    // notices the loss again fails, and the pass goes on.
    const auto quits = [] {
        DisplayLoss::Notice();
        Say(DisplayLoss::IsLost() ? "quit" : "played on");
    };
    EXPECT_EXIT(DisplayLoss::BetweenFrames(DisplayLoss::Notice, quits), ExitedWithCode(1),
                "saves and ends\nquit\n$");
}

}  // namespace
}  // namespace vellmora
