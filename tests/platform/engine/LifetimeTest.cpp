/*
 * Checks the order of component callbacks and how long routines and tweens live. Components,
 * routines and tween callbacks append words to the fixture's Story, and a test compares the string
 * after letting time pass. A Witness inside a routine adds "freed" when the routine's frame is
 * destroyed, which tells a routine that was dropped from one that is merely suspended.
 */
#include "EngineFixture.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

using Lifetime = EngineFixture;

/// Tells when the frame of the routine that holds it goes.
struct Witness {
    std::string* Story;
    ~Witness() { *Story += "freed "; }
};

Routine Child(std::string* story) {
    co_await WaitSeconds(1);
    *story += "child ";
}

Routine Parent(std::string* story) {
    const Witness witness{story};
    co_await Child(story);
    *story += "parent ";
}

// The first NextFrame lets StartRoutine return and the caller store the handle that `self` points
// to, as a routine runs at once up to its first wait. After Stop the current step goes on, and the
// frame is freed when the step reaches the second wait.
Routine StopsItself(std::string* story, RoutineHandle* self) {
    const Witness witness{story};
    co_await NextFrame();
    self->Stop();
    *story += "still-here ";
    co_await NextFrame();
    *story += "resumed ";
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("out of fish");
}

// Marks each call with its name and a letter: w for Awake, s for Start, u for Update and l for
// LateUpdate. It keeps a reference to the string, which therefore has to outlive the component, up
// to OnQuit.
class Recorder final : public Component {
public:
    Recorder(std::string& story, std::string name) : _story(story), _name(std::move(name)) {}

private:
    void Awake() override { _story += _name + "w "; }
    void Start() override { _story += _name + "s "; }
    void Update() override { _story += _name + "u "; }
    void LateUpdate() override { _story += _name + "l "; }
    void OnFocus(bool hasFocus) override { _story += hasFocus ? "focus " : "blur "; }
    void OnPause(bool paused) override { _story += paused ? "pause " : "resume "; }
    void OnQuit() override { _story += "quit "; }

    std::string& _story;
    std::string _name;
};

TEST_F(Lifetime, AllWakeBeforeAnyStartsAndOneThatIsOffStartsWhenSwitchedOn) {
    Object* hidden = nullptr;
    StartScene([&](World& world) {
        Object& canvas = world.AddCanvas("Canvas");
        canvas.Add<Recorder>(Story, "a");
        hidden = &canvas.AddChild("Hidden");
        // Switched off before the recorder is added, so "bw" shows that Awake runs on an inactive
        // object too, while Start waits for activation.
        hidden->SetActive(false);
        hidden->Add<Recorder>(Story, "b");
    });
    EXPECT_EQ(std::exchange(Story, ""), "aw bw as au al ");
    hidden->SetActive(true);
    Frame();
    EXPECT_EQ(Story, "bs au bu al bl ");
}

TEST_F(Lifetime, QuittingGivesTheNoticesInAPhonesOrder) {
    Canvas->Add<Recorder>(Story, "");
    Quit();
    EXPECT_TRUE(Story.ends_with("blur pause quit ")) << Story;
}

TEST_F(Lifetime, ARoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    RoutineHandle self;
    self = NewHost().StartRoutine(StopsItself(&Story, &self));
    Wait(1);
    EXPECT_EQ(Story, "still-here freed ");
}

TEST_F(Lifetime, WhatAStoppedRoutineWaitsOnRunsToItsEnd) {
    // The parent is already waiting on its child when Stop comes. The child still finishes after
    // its second, and only then is the parent's frame freed, without writing "parent".
    NewHost().StartRoutine(Parent(&Story)).Stop();
    Wait(2);
    EXPECT_EQ(Story, "child freed ");
}

TEST_F(Lifetime, ARoutineEndsWithItsHost) {
    // Switching a host off is enough to end its routines, and switching it on again does not
    // revive them.
    const std::function<void(Object&)> endings[] = {
        [](Object& host) { host.Destroy(); },
        [](Object& host) {
            host.SetActive(false);
            host.SetActive(true);
        },
        [](Object&) { Engine::Current().LoadScene("Test"); },
    };
    for (const auto& end : endings) {
        Component& host = NewHost();
        const RoutineHandle routine = host.StartRoutine(Parent(&Story));
        // Half a second is in the middle of the child's wait of one second. Unlike after Stop, the
        // child ends too, so "child" is missing from the story.
        Wait(0.5);
        end(host.Owner());
        Wait(2);
        EXPECT_EQ(std::exchange(Story, ""), "freed ");
        // A routine cut short is neither running nor completed.
        EXPECT_FALSE(routine.IsRunning() || routine.IsCompleted());
    }
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnRoutineAndIsLogged) {
    Component& host = NewHost();
    const RoutineHandle throws = host.StartRoutine(Throws());
    const RoutineHandle parent = host.StartRoutine(Parent(&Story));
    Wait(2);
    EXPECT_EQ(Story, "child parent freed ");
    EXPECT_FALSE(throws.IsCompleted());
    EXPECT_TRUE(parent.IsCompleted());
    ASSERT_EQ(Defects.size(), 1U);
    EXPECT_NE(std::exchange(Defects, {}).front().find("out of fish"), std::string::npos);
}

TEST_F(Lifetime, ATweenDiesWithItsTargetAndYieldsToANewerOne) {
    Object& doomed = Canvas->AddChild("Doomed");
    Object& window = Canvas->AddChild("Window");
    Tween::Scale(doomed, 2, 1).OnComplete([this] { Story += "doomed "; });
    Tween::Scale(window, 0, 1).OnComplete([this] { Story += "closed "; });
    Tween::MoveX(window, 100, 1).OnComplete([this] { Story += "moved "; });
    Wait(0.5);
    // The move slows down towards its end: half way through the time it has covered 1 - 0.5 * 0.5
    // = 0.75 of the 100 units.
    EXPECT_NEAR(window.Position.X, 75, 0.1);
    doomed.Destroy();
    // A second scale tween on the window replaces the first, whose "closed" is never written. The
    // move is another property and carries on, ending at 1 second, before "opened" at 1.5.
    Tween::Scale(window, 1, 1).OnComplete([this] { Story += "opened "; });
    Wait(2);
    EXPECT_EQ(Story, "moved opened ");
    EXPECT_EQ(window.Scale.X, 1);
}

}  // namespace

}  // namespace vellmora
