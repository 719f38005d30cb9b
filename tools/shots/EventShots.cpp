/*
 * Plays choice events and pictures their windows, some at rest and some in the middle of a
 * movement. One series takes a first event from invitation to cooldown, through a failure and a
 * paid retry; the other joins a later event at its second step. The steps depend on each other,
 * since each tap needs the window that the one before it opened.
 */
#include "Shoot.h"
#include "harness/EventPlay.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

void SnapAtRest(Shoot& shoot, const std::string& name) {
    shoot.Wait(1);
    shoot.Snap("event-" + name);
}

const Series FirstEvent("event-first", [](Shoot& shoot) {
    shoot.Start(SaveBeforeEvent(0).Crystals(1));
    shoot.Tap("EventIcon");
    SnapAtRest(shoot, "invitation");
    shoot.Tap("EventInvitation/Start");
    SnapAtRest(shoot, "intro");
    shoot.TapAt(*TouchPoint(*FindOnScreen("EventIntro/Continue")));
    // The short fixed waits in this series, here 0.1 s, catch a movement halfway; a longer one
    // would show only its end.
    shoot.Wait(0.1);
    shoot.Snap("event-intro-closing");
    shoot.WaitForVisible("EventQuestion/Answers");
    shoot.Wait(0.25);
    shoot.Snap("event-card-reveal");
    // The answers are already visible for the picture before, but the question is taken only once
    // they are ready.
    WaitForAnswers(shoot);
    shoot.Snap("event-question");
    Answer(shoot, WrongAnswer(0, 1));
    SnapAtRest(shoot, "fail");
    shoot.Tap("EventFail/Pay");
    shoot.Wait(0.45);
    shoot.Snap("event-card-again");
    // The same question as before, this time answered rightly, because paying gives another try at
    // the step.
    Answer(shoot, RightAnswer(0, 1));
    SnapAtRest(shoot, "victory");

    // Without a network the video offer ends in a message, and the crystals window is first seen
    // waiting. It is then pictured again once the connection is back.
    shoot.Network.Reachable = false;
    shoot.Tap("EventVictory/Video");
    SnapAtRest(shoot, "message");
    shoot.Tap("EventMessage/Ok");
    shoot.Tap("EventVictory/Pay");
    SnapAtRest(shoot, "crystals-waiting");
    shoot.Network.Reachable = true;
    SnapAtRest(shoot, "crystals");
    shoot.Tap("EventCrystals/Close");

    shoot.Tap("EventVictory/Exit");
    WaitForEventEnd(shoot);
    SnapAtRest(shoot, "icon-cooldown");
    shoot.Tap("EventIcon");
    SnapAtRest(shoot, "invitation-cooldown");
});

const Series LongEvent("event-long", [](Shoot& shoot) {
    shoot.Start(SaveInEvent(2, 2).Crystals(120));
    // A right answer at step 2 leads on to step 3, where the wrong one gives the second picture.
    Answer(shoot, RightAnswer(2, 2));
    SnapAtRest(shoot, "question-third");
    Answer(shoot, WrongAnswer(2, 3));
    SnapAtRest(shoot, "fail-third");
});

}  // namespace

}  // namespace vellmora
