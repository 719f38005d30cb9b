/*
 * Plays the entries and answers of each event's cartoon from the built-in game data, and checks
 * that each calls back once and in time, with sounds whose files exist. The suite runs once for
 * each event id: the fixture looks up that event and builds a Screening of its prefab, which the
 * tests drive by step and answer. Whatever a test does, TearDown also requires that the device has
 * noted no defects.
 */
#include <gmock/gmock.h>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "fixtures/GameDataFiles.h"
#include "harness/Screening.h"
#include "platform/engine/draw/Sprite.h"

namespace vellmora {

namespace {

using testing::IsEmpty;

class Cartoon : public testing::TestWithParam<std::string> {
protected:
    /// Runs the key that is playing to its end, and a while longer. Returns its length in seconds.
    double ExpectOneCallback() {
        const std::optional<double> seconds = Film.RunToCallback();
        // Time for a second callback to show itself before the count is checked.
        Device.Wait(3);
        EXPECT_EQ(Film.Callbacks, 1);
        for (const std::string& sound : Film.Sounds)
            EXPECT_TRUE(Device.Resources.Read("Sounds/EventsUI/" + sound + ".ogg")) << "no sound " << sound;
        // A key that never calls back gives 0, which passes an upper limit; the count of callbacks
        // is what fails then.
        return seconds.value_or(0);
    }

    void TearDown() override { EXPECT_THAT(Device.Defects, IsEmpty()); }

    // The order of these fields matters: each is initialised from those above it, and Game keeps
    // alive the data that Events and Event refer to.
    std::shared_ptr<Gd> Game = GameDataReader::Read(BuiltInGameData()).Data;
    const EventsBindInfo& Events = Game->EventsBindInfo;
    const EventsEventCommonInfo& Event = Events.CommonEventInfo.At(GetParam());
    Phone Device;
    Screening Film{Device, Event.PrefabName};
};

// Building the template looks up every state of its table, and every part and sprite that those clips name.
TEST_P(Cartoon, HasEveryClipAndEveryAnswersPicture) {
    for (const auto& [step, scene] : Events.PlayEventsInfo.At(GetParam()).Scenes) {
        for (const std::string& id : scene.ButtonIDs)
            EXPECT_NE(FindSprite(Events.ButtonsInfo.At(id).Image), nullptr) << id;
    }
}

TEST_P(Cartoon, EveryAnswerLastsTwoToFiveSecondsAndMakesASound) {
    for (int step = 1; step <= Event.Length; ++step) {
        for (int answer = 1; answer <= EventsSceneInfo::AnswerCount; ++answer) {
            SCOPED_TRACE("step " + std::to_string(step) + ", answer " + std::to_string(answer));
            Film.Retry(step);
            Film.Play(step, answer);
            const double seconds = ExpectOneCallback();
            EXPECT_GE(seconds, 2);
            EXPECT_LE(seconds, 5);
            EXPECT_THAT(Film.Sounds, testing::Not(IsEmpty()));
        }
    }
}

TEST_P(Cartoon, EveryStepIsEnteredAfterTheRightAnswerOfTheOneBefore) {
    for (const auto& [step, scene] : Events.PlayEventsInfo.At(GetParam()).Scenes) {
        SCOPED_TRACE("step " + std::to_string(step));
        Film.Enter(step);
        EXPECT_LE(ExpectOneCallback(), 5);
        // WinButton counts from 1 and ButtonIDs from 0, so a WinButton of 2 reads ButtonIDs[1].
        // The button's Animation is the answer to play, which need not be its place in the row.
        Film.Play(step, Events.ButtonsInfo.At(scene.ButtonIDs[scene.WinButton - 1]).Animation);
        EXPECT_TRUE(Film.RunToCallback());
    }
}

TEST_P(Cartoon, AResumedStepCallsBackThoughItsEntryIsPlayingAlready) {
    for (int step = 2; step <= Event.Length; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Film.Scene().Init(step, ChoiceEventsVisualBase::Opening, {});
        // Lets the entry that Init began get under way, so that Play asks for a key already
        // running.
        Device.Wait(0.3);
        Film.Play(step, AnimationKey::Entry);
        EXPECT_LE(ExpectOneCallback(), 5);
    }
}

// A new event has to be added here by hand. Its id becomes part of the test's name, for which
// GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Events, Cartoon,
                         testing::Values("election", "beach", "prison", "firewall", "jungle", "space"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace vellmora
