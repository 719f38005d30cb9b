/*
 * Plays every event of the built-in game data with all four answers at every step, in three ways:
 * starting over after a loss, paying for a retry, and killing the game before each answer. The
 * fixture notes the outcome each answer should have as it goes. At the end it compares these notes
 * with the analytics reports, and the points earned with the sum of the scene rewards. At each
 * step the right answer must come last, because it moves the event on.
 */
#include <algorithm>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "events/EventJourney.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {

namespace {

const std::vector<std::string>& EventNames() {
    // Read once and kept, since the suite below needs the names for its range and again for each
    // test's name.
    static const std::vector<std::string> names =
        GameDataReader::Read(BuiltInGameData()).Data->EventsBindInfo.PlayEventsIDs;
    return names;
}

/// One event of the built-in game data, with its real cartoon.
class EveryAnswer : public EventJourney, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Drops the replacement game data, so that the built-in one is loaded. This has to happen
        // before the game starts.
        Resources.Replaced.clear();
        Play(SaveBeforeEvent(Id).Crystals(1000).With([](Data& data) { data.AdsAvailable.SetValue(false); }));
        Length = EventProgress::Current().Find(Id).Common->Length;
        StartNextEvent(*this);
    }

    /// The step's wrong answers, then its right one.
    std::vector<int> AnswersOf(int step) const {
        std::vector<int> answers{1, 2, 3, 4};
        // Turns the list until the right answer stands at the end: for 2 it becomes 3, 4, 1, 2,
        // and for 4 it stays as it is.
        std::ranges::rotate(answers, answers.begin() + RightAnswer(Id, step));
        return answers;
    }

    /// Returns whether it was the right one.
    bool ExpectAnswerLeadsOn(int step, int answer) {
        SCOPED_TRACE("step " + std::to_string(step) + ", answer " + std::to_string(answer));
        const bool right = answer == RightAnswer(Id, step);
        Answer(*this, answer);
        EXPECT_EQ(IsVisible("EventFail"), !right);
        EXPECT_EQ(IsVisible("EventVictory"), right && step == Length);
        // A right answer moves the saved step on by one, but never past the last step; a wrong one
        // leaves it where it was.
        EXPECT_EQ(EventProgress::Current().ResumeStep(Id), right ? std::min(step + 1, Length) : step);
        // Winning the last step is reported as a won event, not a won scene, so it is not noted
        // here. Losing it is.
        if (step < Length || !right)
            _outcomes.push_back((right ? "win scene " : "lost scene ") + std::to_string(step));
        return right;
    }

    void ExpectEachAnswerCountedOnceAndEachStepPaidOnce() {
        Tap("EventVictory/Exit");
        WaitForEventEnd(*this);

        std::vector<std::string> reported;
        for (const std::string& report : Reports()) {
            // The replay number is cut off, so "lost scene 3 2" becomes "lost scene 3" and retries
            // compare equal to first tries.
            if (report.starts_with("win scene") || report.starts_with("lost scene"))
                reported.push_back(report.substr(0, report.rfind(' ')));
        }
        EXPECT_EQ(reported, _outcomes);

        // Each scene is added once, however many times its step was won on the way.
        double reward = 0;
        for (const auto& [step, scene] : EventProgress::Current().Find(Id).Info->Scenes)
            reward += scene.Reward;
        EXPECT_EQ(PointsEarned(), reward);
        EXPECT_EQ(ChoiceEventsController::GetLastEventLevel(), Id);
    }

    void ExpectAKillToBringBack(const std::string& screen) {
        WaitForVisible(screen + "/Pay");
        const std::string reward = TextOf(screen + "/Reward");
        KillAndRestart();
        WaitForVisible(screen + "/Pay");
        EXPECT_EQ(TextOf(screen + "/Reward"), reward);
    }

    const int Id = GetParam();
    int Length = 0;

private:
    std::vector<std::string> _outcomes;
};

TEST_P(EveryAnswer, GoesOnInAFreshEvent) {
    for (int step = 1; step <= Length; ++step) {
        for (const int answer : AnswersOf(step)) {
            if (ExpectAnswerLeadsOn(step, answer)) continue;
            Tap("EventFail/Exit");
            WaitForEventEnd(*this);
            StartNextEvent(*this);
            // A new attempt begins at step 1, so the steps before this one are won again. Their
            // outcomes are noted too, but they must not be paid twice.
            for (int earlier = 1; earlier < step; ++earlier)
                ExpectAnswerLeadsOn(earlier, RightAnswer(Id, earlier));
        }
    }
    ExpectEachAnswerCountedOnceAndEachStepPaidOnce();
}

TEST_P(EveryAnswer, GoesOnAfterARetry) {
    for (int step = 1; step <= Length; ++step) {
        // Brings up the fail screen, because each turn of the loop below begins by paying there.
        // Each wrong answer brings it up again for the next turn.
        ExpectAnswerLeadsOn(step, WrongAnswer(Id, step));
        // Only the last step's screen is put through a kill, since a restart is the dearest thing here.
        if (step == Length) ExpectAKillToBringBack("EventFail");
        for (const int answer : AnswersOf(step)) {
            Tap("EventFail/Pay");
            ExpectAnswerLeadsOn(step, answer);
        }
    }
    ExpectAKillToBringBack("EventVictory");
    ExpectEachAnswerCountedOnceAndEachStepPaidOnce();
}

TEST_P(EveryAnswer, GoesOnAfterAKill) {
    for (int step = 1; step <= Length; ++step) {
        for (const int answer : AnswersOf(step)) {
            KillAndRestart();
            // After a loss the retry is paid at once, so the kill in the next turn must come back
            // to the same step's question.
            if (!ExpectAnswerLeadsOn(step, answer)) Tap("EventFail/Pay");
        }
    }
    ExpectEachAnswerCountedOnceAndEachStepPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(Events, EveryAnswer, testing::Range(0, static_cast<int>(EventNames().size())),
                         [](const auto& info) { return EventNames()[info.param]; });

}  // namespace

}  // namespace vellmora
