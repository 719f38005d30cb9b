/*
 * Drives the windows, toasts, effects and sounds that many screens share, from a game past its
 * tutorial. Most checks are about timing: input during an animation, a second message over a
 * first, a routine stopped halfway.
 */
#include "core/fsm/Fsm.h"
#include "harness/Journey.h"
#include "ui/InappEffectController.h"
#include "ui/InfoView.h"
#include "ui/ShowSimplePopupWindow.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

class SharedUi : public Journey {
protected:
    void SetUp() override {
        Start(Save().PastTutorial());
        WaitForState("GameState");
    }
    void ShowPopup() {
        // The callback counts closings, so a window that closes twice is noticed.
        TheFsm().CurrentState->GoTo<ShowSimplePopupWindow>("text", "title", "OK", [this] { ++Closings; });
    }

    int Closings = 0;
};

TEST_F(SharedUi, TheMessageBoxClosesOnceByItsButtonTheBackKeyOrTheOverlay) {
    const Action ways[] = {[this] { Tap("Popup/Ok"); }, [this] { Back(); },
                           [this] { TapAt(At(0.5f, 0.15f)); }};
    for (const Action& close : ways) {
        ShowPopup();
        // Comes while the window is still opening and must be ignored.
        Back();
        Wait(0.5);
        ASSERT_EQ(StateName(), "ShowSimplePopupWindow") << "it must not close while it opens";
        close();
        Wait(0.5);
        // Resets the count for the next way of closing.
        EXPECT_EQ(std::exchange(Closings, 0), 1);
        EXPECT_EQ(StateName(), "GameState");
        EXPECT_FALSE(IsVisible("Popup") || IsVisible("Tint"));
    }
}

TEST_F(SharedUi, AWindowOpenedWhileItClosesStaysOpen) {
    ShowPopup();
    Wait(0.5);
    Back();
    // The first window is still closing here; its end must not take the new one or the tint away.
    ShowPopup();
    Wait(1);
    EXPECT_TRUE(CanTap("Popup/Ok") && IsVisible("Tint"));
}

TEST_F(SharedUi, ANewToastGetsItsFullTime) {
    InfoView::Instance->Show("first");
    Wait(2.1);
    InfoView::Instance->Show("second");
    // Four seconds after "first" but 1.9 after "second": the old toast's time must not end the new
    // one.
    Wait(1.9);
    EXPECT_EQ(TextOf("Toast"), "second");
    Wait(0.6);
    EXPECT_FALSE(InfoView::Instance->IsActive());
}

TEST_F(SharedUi, ARewardEffectGoesAwayWhenItsRoutineIsCutShort) {
    Coro effect = TheCoroutines().Execute(InappEffectController::Instance->Show(InappEffectType::Money));
    Wait(1);
    EXPECT_TRUE(IsVisible("MoneyEffect"));
    effect.Stop();
    // Nothing drives the effect any more, yet it must still vanish.
    Wait(3.2);
    EXPECT_FALSE(IsVisible("MoneyEffect"));
}

TEST_F(SharedUi, SoundFollowsTheFocusAndTheSwitch) {
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0.6f);
    Pause();
    Sounder::PlayButtonSound();
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    // The click is not started at all, rather than played silently.
    EXPECT_EQ(Audio.Started["button_click"], 0);
    Resume();
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0.6f);

    Sounder::TurnOn(false);
    Sounder::PlayButtonSound();
    EXPECT_EQ(Audio.VolumeOf("main_theme") + Audio.VolumeOf("button_click"), 0);
}

TEST_F(SharedUi, ASixthSoundIsDroppedAndTheMusicPlaysOn) {
    for (int click = 0; click < 8; ++click) Sounder::PlayButtonSound();
    // The music takes one of five places, which leaves four for the eight clicks.
    EXPECT_EQ(Audio.Started["button_click"], 4);
    EXPECT_GT(Audio.VolumeOf("main_theme"), 0);
}

}  // namespace

}  // namespace vellmora
