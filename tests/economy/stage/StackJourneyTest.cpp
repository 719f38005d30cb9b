/*
 * Plays the bill stack with touches and frames, and checks what a touch pays, which bills are
 * drawn and how many draw batches a frame takes. The fixture starts from a save past the tutorial,
 * waits for the main state and sorts money events by the flag they carry: true counts as a swipe,
 * false as a shot. A test must call Begin first, because the counting listener is attached there.
 */
#include "core/input/Events.h"
#include "harness/Journey.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

namespace {

class StackJourney : public Journey {
protected:
    void Begin(Save save = {}) {
        Start(save.PastTutorial());
        WaitForState("GameState");
        Wait(0.5);
        TheEvents()
            .MoneySwap.Listen([this](const bool& byHand) { ++(byHand ? Swipes : Shots); })
            .KeepForever();
    }
    static Object& Find(std::string_view path) { return *Engine::Current().Scene().Find(path); }
    /// A touch that stays down between frames.
    void Hand(InputEvent::Kind kind, Vec2 point) {
        // Points are given relative to the viewport, so its corner is added. The single frame
        // after each event leaves the touch held until the next call.
        Input.Pending.push_back({kind, point + Engine::Current().Viewport().Min});
        Frame();
    }

    int Swipes = 0;
    int Shots = 0;
};

TEST_F(StackJourney, ATouchPaysOnceIfItIsATapOrLiftsTheBill) {
    Begin();
    const std::size_t bills = Find("Stack/Loose").Children().size();
    const Vec2 from = At(0.5f, 0.35f);
    const struct {
        const char* Name;
        Vec2 Way;
        int Pays;
    } cases[] = {
        {"tap", {}, 1}, {"long swipe", {0, 400}, 1}, {"sideways", {80, 4}, 0}, {"down", {0, -80}, 0}};
    for (const auto& touch : cases) {
        const double before = Money();
        Swipes = 0;
        Drag(from, from + touch.Way, 10);
        // Gives the bill time to land or slide back; the count of loose bills is compared with the
        // one at rest.
        Wait(0.6);
        EXPECT_EQ(Swipes, touch.Pays) << touch.Name;
        EXPECT_EQ(Money() > before, touch.Pays > 0) << touch.Name;
        EXPECT_EQ(Find("Stack/Loose").Children().size(), bills) << touch.Name;
    }
}

TEST_F(StackJourney, OnlyTheBillsThatMoveAreDrawn) {
    Begin();
    const auto drawn = [](std::string_view parent) {
        return std::ranges::count_if(Find(parent).Children(),
                                     [](const auto& bill) { return bill->Drawn()->Enabled; });
    };
    EXPECT_EQ(drawn("Stack/Loose"), 0) << "resting bills lie under the stack's own top note";

    const Vec2 from = At(0.5f, 0.35f);
    Hand(InputEvent::Kind::TouchDown, from);
    // As in the sideways case above, 80 across and 4 up is too little to lift the bill, so the
    // release sends it back.
    for (const float x : {40.0f, 80.0f}) Hand(InputEvent::Kind::TouchMove, from + Vec2{x, 4});
    EXPECT_EQ(drawn("Stack/Loose"), 1) << "the bill in the hand";
    Hand(InputEvent::Kind::TouchUp, from + Vec2{80, 4});
    EXPECT_EQ(drawn("Stack/Loose"), 1) << "the bill sliding back";
    Wait(0.3);
    EXPECT_EQ(drawn("Stack/Loose"), 0);

    Swipe();
    Swipe();
    EXPECT_EQ(drawn("Stack/Flying"), 2);
    Wait(0.6);
    EXPECT_EQ(drawn("Stack/Flying") + drawn("Stack/Loose"), 0) << "landed bills rest again";
}

TEST_F(StackJourney, AHotStreakClearsTheButtonsAwayUntilItEnds) {
    Begin();
    // The cap of 500 ends the loop even if the multiplier never reaches 3.
    for (int i = 0; i < 500 && TheData().Multiplier.Value() < 3; ++i) Swipe();
    for (int i = 0; i < 6; ++i) Swipe();
    EXPECT_LT(Find("BottomBar").ScreenBounds().Max.Y, 0);
    EXPECT_GT(Find("SafeIcon").ScreenBounds().Min.X, At(1, 0).X);
    EXPECT_LE(Engine::Current().BuildDrawList().Batches.size(), 20U);

    // The bar was just seen below the screen, so reaching the menu state shows that it came back.
    Tap("BottomBar/Business");
    EXPECT_EQ(StateName(), "ShowMenuState");
}

TEST_F(StackJourney, TheMoneyGunPaysTwoShotsInThreeAndIgnoresTheHand) {
    Begin();
    TheData().MoneyGunTime.SetValue(2.95);
    // About 2.45 seconds are left when the swipe is made, so it falls while the gun runs. The wait
    // of 5 then outlasts the gun.
    Wait(0.5);
    Swipe();
    Wait(5);
    EXPECT_EQ(Shots, 20);
    EXPECT_EQ(Swipes, 0);
    EXPECT_EQ(TheData().MoneyGunTime.Value(), 0);
}

TEST_F(StackJourney, TheBusiestScreenTakesAtMostTwentyDrawCalls) {
    Begin();
    for (DbValue<double>* time : {&TheData().JackpotTime, &TheData().MoneyGunTime, &TheData().StockTime})
        time->SetValue(10);
    // The worst frame is what counts, so the maximum is kept over the whole run.
    std::size_t most = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        most = std::max(most, Engine::Current().BuildDrawList().Batches.size());
    }
    RecordProperty("DrawCalls", static_cast<int>(most));
    EXPECT_LE(most, 20U);
}

}  // namespace

}  // namespace vellmora
