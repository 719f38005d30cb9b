/*
 * Builds saves around the choice events and plays the events by running frames until something
 * shows. Each waiting step goes through Await, which checks its condition before every frame. The
 * usual order is StartNextEvent, then Answer for each question, then WaitForEventEnd; Answer
 * itself waits until the answers can be pressed.
 */
#include "harness/EventPlay.h"

#include <stdexcept>

#include "core/data/Data.h"
#include "core/gamedata/EventsBindInfo.h"
#include "events/ChoiceEventsController.h"
#include "harness/Player.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

constexpr float LongFrame = 0.1f;
/// A little more than the second in which fresh answers take no press.
constexpr int AnswersSettleFrames = 11;

void Await(Player& player, const std::string& what, const std::function<bool()>& condition) {
    for (float waited = 0; !condition(); waited += LongFrame) {
        // Gives up after about 300 frames, which is 30 seconds of game time, so a stuck event
        // fails with a message instead of hanging the test.
        if (waited > 30) throw std::runtime_error("The event never came to " + what);
        player.Frame(LongFrame);
    }
}

bool AnswersShow() {
    return IsVisible("EventQuestion/Answers");
}

}  // namespace

Save SaveBeforeEvent(int id) {
    return Save().PastTutorial().With([id](Data& data) {
        data.TutorialPrestigeCompleted.SetValue(true);
        data.OldPlayerPrestigeConvert.SetValue(true);
        // One entry for each event before this one: id 2 fills entries 0 and 1.
        data.EventsLastPlayedScenes.SetValue(std::vector(id, EventProgress::MaxSteps + 1));
        data.EventsShowedPrestigeDiscounts.SetValue(std::vector(id, true));
    });
}

Save SaveInEvent(int id, int step) {
    return SaveBeforeEvent(id).With([id, step](Data& data) {
        data.EventActiveSaveState.SetValue(true);
        data.EventActiveLastScene.SetValue(std::vector(id + 1, step));
    });
}

int RightAnswer(int id, int step) {
    return EventProgress::Current().Find(id).Info->Scenes.At(step).WinButton;
}

int WrongAnswer(int id, int step) {
    // The next position, wrapping round at the last: with four answers, 2 gives 3 and 4 gives 1.
    return RightAnswer(id, step) % EventsSceneInfo::AnswerCount + 1;
}

void StartNextEvent(Player& player) {
    ChoiceEventsController::Instance->StartCurrentEvent();
    Await(player, "its intro", [] { return CanTap("EventIntro/Continue"); });
}

void WaitForAnswers(Player& player) {
    Await(player, "its answers", [&player] {
        if (CanTap("EventIntro/Continue")) player.TapAt(Player::At(0.5f, 0.5f));
        return AnswersShow();
    });
    for (int frame = 0; frame < AnswersSettleFrames; ++frame) player.Frame(LongFrame);
}

void Answer(Player& player, int position) {
    WaitForAnswers(player);
    player.Tap("EventQuestion/Answer" + std::to_string(position));
    // The old answers must vanish first, or the wait below would take them for the next question's
    // and end at once.
    Await(player, "take an answer", [] { return !AnswersShow(); });
    Await(player, "the end of an answer",
          [] { return AnswersShow() || IsVisible("EventVictory") || IsVisible("EventFail"); });
}

void WaitForEventEnd(Player& player) {
    Await(player, "its end", [] { return !ChoiceEventsController::IsEventActive(); });
}

}  // namespace vellmora
