/*
 * Checks which animation the title card plays for a question, by how that question was reached,
 * and how the intro fades when it is closed. The tests play through the game and read the
 * animator's current state or the alpha of objects.
 */
#include "events/EventJourney.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

Object& Find(std::string_view path) {
    return *Engine::Current().Scene().Find(path);
}

/// What the title card does, by the way its question came.
bool CardPlays(const char* state) {
    return Find("EventQuestion/Header").Get<Animator>()->CurrentState().ShortNameHash == AnimatorId(state);
}

TEST_F(EventJourney, TheTitleCardBringsEachQuestionAsItsStepWasReached) {
    Play(SaveBeforeEvent(1).Crystals(20));
    StartNextEvent(*this);
    WaitForAnswers(*this);
    EXPECT_TRUE(CardPlays("reveal"));

    Answer(*this, RightAnswer(1, 1));
    EXPECT_TRUE(CardPlays("swap"));

    // Losing step 2 and paying brings the same question back, which the card must show differently
    // from a new one.
    Answer(*this, WrongAnswer(1, 2));
    Tap("EventFail/Pay");
    WaitForAnswers(*this);
    EXPECT_TRUE(CardPlays("again"));

    KillAndRestart();
    WaitForAnswers(*this);
    EXPECT_TRUE(CardPlays("rest"));
}

TEST_F(EventJourney, ClosingTheIntroFadesOnlyItsDimming) {
    Play(SaveBeforeEvent(0));
    StartNextEvent(*this);
    TapAt(*TouchPoint(Find("EventIntro/Continue")));
    // A single frame of 0.1 seconds catches the fade halfway; 0.2 seconds later the whole intro is
    // gone.
    Frame(0.1f);
    EXPECT_LT(Find("EventIntro/Continue").Alpha, 1);
    EXPECT_EQ(Find("EventIntro").Alpha, 1);
    EXPECT_TRUE(IsVisible("EventIntro/Story"));
    Wait(0.2);
    EXPECT_FALSE(IsVisible("EventIntro"));
}

}  // namespace

}  // namespace vellmora
