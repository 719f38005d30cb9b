/*
 * Checks how the sequencer times its callback, brings guests on and off, and treats overlapping or
 * missing keys. Clips are replaced by ones of known length, so the expected seconds can be added
 * up by hand while the order of states still comes from the real tables. Each test sets the step,
 * plays a key and runs the film to its callback.
 */
#include <gmock/gmock.h>

#include "harness/Screening.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

/// Plays the real tables on clips that do nothing but last.
class Sequencer : public testing::Test {
protected:
    static bool IsOn(const char* actor) { return Engine::Current().Scene().Find(actor)->IsLive(); }

    Screening& Jungle() {
        // Replaced before the Screening is built, since building it looks up the clips.
        Device.Resources.Replaced["clips/events/jungle.clip"] = R"(
clip pelkin_idle 0.3 loop
clip Fire_none 0.3 loop
clip Fire_idle 1 loop
clip Fire_start 0.5
clip snake_idle 1
clip Snake_Agro 0.5
clip pelkin_ShootingPistol 1
clip pelkin_GetStuff 4
clip pelkin_getDamage 0.5
clip cat_Appear 0.5
clip cat_scare 0.5
clip cat_jump 0.5
clip cat_attack 0.2
clip cat_GoAway 1.3
clip pelkin_PhoneWarming 1
clip Pelkin_Hungry_get_Fish 0.5
clip Pelkin_Hungry_Fish_idle 2
clip Bear_walk 0.5
clip Bear_idle 1
clip Bear_walk2 0.5
clip Pelkin_Wig 3
clip fire_WigBurn 1
)";
        return Film.emplace(Device, "Jungle");
    }

    // Declared before Film, which uses it, so that it is destroyed after it.
    Phone Device;
    std::optional<Screening> Film;
};

TEST_F(Sequencer, ABridgedKeyCallsBackOnceWhenItsBoundStatesAndItsPlainQueuesHaveEnded) {
    // The seconds are sums of the clip lengths above. For step 1, answer 4, six clips of 0.2 and
    // one of 1.3 follow the first 1.5 seconds: 1.5 + 1.2 + 1.3 = 4. Changing a length there means
    // changing the sums here.
    const struct {
        AnimationKey Key;
        double Seconds;
    } cases[] = {{{1, 3}, 2.5 + 0.5},
                 {{1, 4}, 1.5 + 6 * 0.2 + 1.3},
                 {{2, 3}, 2.6667 + 0.5 + 1},
                 {{3, 1}, 0.5 + 1 + 2},
                 {{4, 1}, 3}};
    Screening& film = Jungle();
    for (const auto& [key, seconds] : cases) {
        SCOPED_TRACE(std::to_string(key.Step) + ", " + std::to_string(key.Answer));
        film.Retry(key.Step);
        film.Play(key.Step, key.Answer);
        // Each state may end up to a frame early.
        EXPECT_NEAR(film.RunToCallback().value_or(0), seconds, 0.4);
        // Longer than the longest case, about 4.2 seconds, so a queue that is still running would
        // call back again by then.
        Device.Wait(5);
        EXPECT_EQ(film.Callbacks, 1);
    }
}

TEST_F(Sequencer, AGuestIsOnStageOnlyFromHisCueToTheEndOfHisStates) {
    Screening& film = Jungle();
    film.Retry(3);
    film.Play(3, 1);
    // The bear's cue lies between the two looks, at 1.2 and at 1.8 seconds.
    Device.Wait(1.2);
    EXPECT_FALSE(IsOn("bear"));
    Device.Wait(0.6);
    EXPECT_TRUE(IsOn("bear"));
    film.RunToCallback();
    EXPECT_FALSE(IsOn("bear"));
}

TEST_F(Sequencer, TheTailOfAnEarlierKeyDoesNotEndTheCurrentOne) {
    Device.Resources.Replaced["clips/events/election.clip"] =
        "clip pelkin_00_default_state 1\nclip pelkin_4_fist 3\n";
    Screening film(Device, "Election");
    film.Scene().Init(1, ChoiceEventsVisualBase::Opening, {});
    // Halfway through the default state of 1 second. Were its end taken for the answer's, the
    // callback would come after about 0.5 seconds and not 3.
    Device.Wait(0.5);
    film.Play(1, 4);
    EXPECT_NEAR(film.RunToCallback().value_or(0), 3, 0.1);
}

TEST_F(Sequencer, AMissingKeyIsLoggedAndNeverCallsBack) {
    Screening film(Device, "Election");
    film.Retry(1);
    // Asks for step 2 while the film stands at step 1.
    film.Play(2, 1);
    EXPECT_FALSE(film.RunToCallback());
    EXPECT_THAT(Device.Failures, testing::Contains("In step 2, answer 1 missing AnimationQueue value!"));
}

}  // namespace

}  // namespace vellmora
