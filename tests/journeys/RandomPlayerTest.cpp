// VELLMORA_SOAK_SEEDS and VELLMORA_SOAK_MINUTES make this the long form; a seed's test replays it exactly.

#include <cmath>
#include <random>

#include "harness/Journey.h"
#include "harness/TutorialPlay.h"
#include "local/LocalServices.h"
#include "platform/base/Numbers.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

// An unset variable and a text that is no whole number, such as "12x", both end in the fallback,
// because ParseInt accepts neither "" nor trailing characters.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return ParseInt(text != nullptr ? text : "").value_or(fallback);
}

// Plays at random from one seeded generator, with every choice drawn through Roll, so adding,
// dropping or reordering a draw changes what each seed plays from there on.
class RandomPlayer : public Journey, public testing::WithParamInterface<int> {
protected:
    int Roll(std::size_t sides) { return static_cast<int>(_dice() % sides); }
    Vec2 Anywhere() { return At(static_cast<float>(Roll(100)) / 100, static_cast<float>(Roll(100)) / 100); }

    // Gathers the touch points of the live press handlers that are on screen and picks one. The
    // check for an empty list also keeps Roll from taking a remainder by zero.
    Vec2 AnyControl() {
        std::vector<Vec2> points;
        for (IPressHandler* control : Engine::Current().Scene().AllLive<IPressHandler>()) {
            const Object& object = dynamic_cast<Component&>(*control).Owner();
            if (const auto point = IsOnScreen(object) ? TouchPoint(object) : std::nullopt)
                points.push_back(*point);
        }
        return points.empty() ? Anywhere() : points[Roll(points.size())];
    }

    /// Presses the way through the options window to a new game, by either of its two doors.
    void StartOver() {
        // Drawn once, since all the later presses must go through the same door.
        const bool everything = Roll(2) == 0;
        const auto press = [this](std::string_view path) {
            if (!RunUntil([&] { return CanTap(path); }, 2)) return false;
            TapAt(*TouchPoint(*FindOnScreen(path)));
            Wait(1);
            return true;
        };
        // Either control may be missing in the state that the wandering has reached. That ends the
        // attempt quietly and is no failure.
        if (!press("Bars/Options") || !press(everything ? "Options/DeleteAllData" : "Options/RemoveProgress"))
            return;
        if (everything) Type("confirm");
        press(everything ? "DeleteAll/Confirm" : "WipeConfirm/Confirm");
    }

    void Mishap() {
        switch (Roll(7)) {
            // The first factor makes about half of the restarts immediate; the others pass up to
            // 49'999.
            case 0: return KillAndRestart(Roll(2) * Roll(50'000));
            case 1: Pause(), PassTime(Roll(5000)); return Resume();
            // The skew becomes -30, 0 or 30 hours. Like the flags below, it stays until a later
            // mishap draws it again.
            case 2: Clock.Skew = TimeSpan::FromHours(Roll(3) * 30 - 30); return;
            case 3: Network.Reachable = Roll(3) != 0; return;
            case 4: Services().Ads.NoFill = Roll(3) == 0; return;
            case 5: return StartOver();
            default: Services().Ads.FailsToDisplay = Roll(3) == 0;
        }
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < 45) {
            const Vec2 point = AnyControl();
            // Rolls 0 to 7 tap twice at the same point. It is not looked up again, so the second
            // tap lands on whatever the first one has brought there.
            for (int taps = roll < 8 ? 2 : 1; taps > 0; --taps) TapAt(point);
        } else if (roll < 52) {
            TapAt(Anywhere());
        } else if (roll < 57) {
            const Vec2 from = Anywhere();
            Drag(from, Anywhere());
        } else if (roll < 67) {
            Swipe();
        } else if (roll < 73) {
            Back();
        } else if (roll < 98) {
            // Of the 25 rolls that wait, only 97 waits long.
            Wait(roll == 97 ? 12 : 0.6);
        } else {
            Mishap();
        }
        if (Engine::Current().HasQuit()) KillAndRestart();
    }

    // A hit test at a point of the open stage tells whether something lies over it: the object
    // found must belong to the root named "Stage". Finding nothing counts as not clear.
    static bool IsMainScreenClear() {
        const Object* hit = Engine::Current().Input().HitTest(At(0.5f, 0.35f));
        return StateName() == "GameState" && !IsVisible("Tint") && hit != nullptr &&
               hit->Root().Name == "Stage";
    }

    /// Presses the way out of whatever is open, or else whatever there is.
    void Retreat() {
        Wait(1);
        if (Engine::Current().HasQuit()) return KillAndRestart();
        if (!TheData().TutorialComplited.Value()) {
            // A back key that the wandering pressed leaves the quit dialog in front of the tutorial.
            if (CanTap("Quit/No")) return TapAt(*TouchPoint(*FindOnScreen("Quit/No")));
            return PlayFirstRunTutorial(*this);
        }
        for (const bool waited : {false, true}) {
            for (const char* way : {"Close", "Cancel", "Exit", "Ok", "Take", "Grab"}) {
                // A way out that can be tapped is still passed over one time in four, so a button
                // that leads nowhere cannot hold every attempt.
                if (CanTap(way) && Roll(4) != 0) return TapAt(*TouchPoint(*FindOnScreen(way)));
            }
            // Some ways out show only after a while, as the safe's first grab does.
            if (!waited && !IsMainScreenClear()) Wait(6);
        }
        if (!IsMainScreenClear()) TapAt(AnyControl());
    }

    // Asks for both signs, more money and a newly started swipe sound, so money that comes in
    // without that sound is no proof that swiping works.
    bool ASwipePays() {
        const int before = Audio.Started["swipe_3"];
        const double money = Money();
        Swipe();
        Wait(0.5);
        return Money() > money && Audio.Started["swipe_3"] > before;
    }

private:
    // Googletest sets the parameter before it builds the fixture, so GetParam can be used in this
    // initializer.
    std::mt19937 _dice{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayer, BreaksNothingAndCanPlayOn) {
    const int minutes = FromEnvironment("VELLMORA_SOAK_MINUTES", 4);
    SCOPED_TRACE(testing::Message() << "replay with VELLMORA_SOAK_MINUTES=" << minutes
                                    << " --gtest_filter=Seed/RandomPlayer.*/" << GetParam());
    Seed = GetParam();
    // Seeds divisible by four begin with the tutorial still ahead; of the default seeds that is
    // only 0.
    Start(GetParam() % 4 == 0 ? Save() : Save().PastTutorial().Money(5e6).Crystals(300));
    const double seconds = 60.0 * minutes;
    // The end is a count of frames added to those already run, so a slow machine plays just as
    // many as a fast one.
    for (const auto end = FramesRun() + Saturate<std::uint64_t>(seconds / FrameSeconds); FramesRun() < end;) {
        Act();
        ASSERT_EQ(Defects, std::vector<std::string>()) << StateName();
        // Infinity would pass the comparison with zero, hence the separate check for a finite
        // value.
        ASSERT_TRUE(std::isfinite(Money()) && Money() >= 0 && Crystals() >= 0) << StateName();
    }

    // A mishap may have left the network off, and the way back is tried with it on.
    Network.Reachable = true;
    for (int attempt = 0; attempt < 150; ++attempt) {
        Retreat();
        if (!Engine::Current().HasQuit() && IsMainScreenClear() && ASwipePays()) return;
    }
    const Object* cover = Engine::Current().Input().HitTest(At(0.5f, 0.35f));
    FAIL() << "stuck in " << StateName() << " behind " << (cover != nullptr ? cover->Path() : "nothing");
}

// Range leaves out its end, so the default gives seeds 0 to 3, and replaying seed 9 needs
// VELLMORA_SOAK_SEEDS to be at least 10.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(0, FromEnvironment("VELLMORA_SOAK_SEEDS", 4)));

}  // namespace

}  // namespace vellmora
