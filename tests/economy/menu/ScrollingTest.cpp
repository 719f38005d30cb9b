/*
 * Drives the menu's scrolling list by drags, wheel notches and taps, and reads its position and
 * velocity back from the scroll view. The tests run one game each on the long lists of the real
 * data, opened on the Business tab. They cover the glide after a flick, the stop at both ends, and
 * the place that a tab keeps.
 */
#include "economy/menu/CustomScrollRect.h"
#include "economy/menu/MenuJourney.h"

namespace vellmora {

namespace {

class Scrolling : public MenuJourney {
protected:
    /// The real game data, whose lists are long.
    void SetUp() override {
        Start(Save().PastTutorial());
        Open("Business");
    }

    static CustomScrollRect& View() { return *FindOnScreen("Menu/View")->Get<CustomScrollRect>(); }
    void FlickUp() { Drag(At(0.5f, 0.3f), At(0.5f, 0.5f), 5); }
};

TEST_F(Scrolling, AFlickGlidesOnAndNeitherItNorTheTouchThatStopsItIsAPress) {
    int presses = 0;
    ConnectionCollector listening;
    listening += ListView::Instance->ClickStream.Listen([&presses] { ++presses; });
    FlickUp();
    const float released = View().Position();
    const float speed = View().Velocity();
    EXPECT_GT(released, 200);
    Wait(1);
    EXPECT_GT(View().Position(), released + 200);
    // Compared as a ratio, so the check does not depend on how fast the flick was: after a second
    // of gliding about 13.5% of the release speed is left.
    EXPECT_NEAR(View().Velocity() / speed, 0.135, 0.01);

    // Looks the row up anew on each call, because the glide moves the rows between one tap and the
    // next.
    const auto tapARow = [this] {
        for (const Element* row : ListView::Instance->ListElements) {
            const Vec2 middle = row->Owner().ScreenBounds().Center();
            if (middle.Y < At(0.5f, 0.5f).Y) return TapAt(middle);
        }
    };
    tapARow();
    EXPECT_EQ(View().Velocity(), 0);
    // Gives a press that the stopping touch might still raise time to be counted before the check.
    Wait(0.2);
    EXPECT_EQ(presses, 0);
    tapARow();
    EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, TheWheelMovesAGlidingListOnWithoutStoppingIt) {
    FlickUp();
    Wait(0.2);
    const float before = View().Position();
    Wheel(At(0.5f, 0.4f), -1);
    EXPECT_GT(View().Velocity(), 100);
    // One notch alone would add exactly scrollSence; the list must be further on, because the
    // glide continues as well.
    EXPECT_GT(View().Position(), before + View().scrollSence);
}

TEST_F(Scrolling, TheListComesToRestWithinItsEnds) {
    Wheel(At(0.5f, 0.4f), -2);
    EXPECT_EQ(View().Position(), 2 * View().scrollSence);
    Drag(At(0.5f, 0.5f), At(0.5f, 0.2f));
    Wait(2);
    EXPECT_EQ(View().Position(), 0);

    // Far more notches than the list is long, so the position read below is the end itself, and
    // the flick that follows has to settle back on it.
    Wheel(At(0.5f, 0.4f), -1000);
    EXPECT_TRUE(CanTap("Menu/Row31/Button"));
    const float end = View().Position();
    FlickUp();
    Wait(2);
    EXPECT_EQ(View().Position(), end);
}

TEST_F(Scrolling, EachUpgradeTabKeepsItsPlaceAcrossAKill) {
    Wheel(At(0.5f, 0.4f), -9);
    const float business = View().Position();
    Open("Safe");
    // The scrolled Business list must not pass its position on to a tab opened for the first time.
    EXPECT_EQ(View().Position(), 0);
    Wheel(At(0.5f, 0.4f), -4);
    const float safe = View().Position();
    Tap("Menu/Close");

    KillAndRestart();
    Open("Business");
    EXPECT_EQ(View().Position(), business);
    Open("Safe");
    EXPECT_EQ(View().Position(), safe);
}

}  // namespace

}  // namespace vellmora
