/*
 * Drives a choice event from one question to the next. A chosen answer plays its cartoon, and the
 * cartoon's end decides between the next step, the victory screen and the fail screen. `_run.Step`
 * counts from 1 and is shared by the scene, the question screen, the saved progress and the
 * reports, so whatever concerns the step just played has to happen before it is raised. Delayed
 * sounds and end screens run as routines on the host.
 */
#include "events/steps/EventSteps.h"

#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "events/DeferredCallback.h"
#include "events/EventRun.h"
#include "events/cartoons/ChoiceEventsVisualBase.h"
#include "events/steps/IntroScreen.h"
#include "events/steps/QuestionScreen.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// When the question can be read: after the screen's entrance, and after the card's return between steps.
constexpr float FirstQuestionDelay = 0.2f;
constexpr float NextQuestionDelay = 1;

/// Empty when the step has none.
std::string SoundOf(const std::vector<std::string>& perStep, int step) {
    // Steps count from 1 and the list from 0: with two sounds, step 2 takes the second and step 3
    // gets an empty string. The step must be at least 1.
    return step <= std::ssize(perStep) ? perStep[step - 1] : std::string();
}

void PlayIfAny(const std::string& sound, bool loop = false) {
    if (!sound.empty()) Sounder::Play(sound, 1, loop);
}

void StopIfAny(const std::string& sound) {
    if (!sound.empty()) Sounder::Stop(sound);
}

}  // namespace

EventSteps::EventSteps(Component& host, EventRun& run, IntroScreen& intro, QuestionScreen& question)
    : _host(host), _run(run), _intro(intro), _question(question) {
    question.OnAnswer = [this](int buttonID) { Answer(buttonID); };
}

void EventSteps::Begin() {
    if (_run.Step == 1) {
        // The card makes its way in only for an attempt that begins here.
        InitMainScreen(!_run.Resumed);
        return _intro.Show(*_run.Info, [this] { AfterIntro(); });
    }
    _question.Show();
    _question.HoldHeader();
    InitMainScreen(false);
    _run.Scene->SetEventParameters(_run.Step, AnimationKey::Entry, [this] { AskFirst(); });
}

void EventSteps::Rest() {
    _run.Scene->SetEventParameters(_run.Step, RestingPose(), {});
}

// The fail path has hidden the question screen, so it is filled before it shows and its text is
// written at once. The repeat mark is set anew each time, since `Hide` clears it.
void EventSteps::Repeat() {
    _run.Scene->Init(_run.Step, RestingPose(), {});
    InitMainScreen(true);
    _question.Show();
    _question.MarkRepeat();
    _question.ActivateBottomPanel();
    Report("replay scene");
}

void EventSteps::AfterIntro() {
    const auto ask = [this] {
        _question.Show();
        AskFirst();
    };
    if (!_run.Scene->IsHavePreAnimation(1, AnimationKey::Intro)) return ask();
    PlayIfAny(SoundOf(_run.Common->SoundsForPreanimation, 1));
    _run.Scene->SetEventParameters(1, AnimationKey::Intro, ask);
}

void EventSteps::InitMainScreen(bool describe) {
    _question.SetStep(_run, _run.Step, EventProgress::Current().BestStep(_run.Id), describe);
    PlayIfAny(SoundOf(_run.Common->SceneIdleSound, _run.Step), true);
}

void EventSteps::AskFirst() {
    Sounder::Play("Quest_header");
    PlayAfter(FirstQuestionDelay, "New_quest");
    _question.ActivateBottomPanel();
}

void EventSteps::Answer(int buttonID) {
    const EventsSceneInfo& scene = _run.Info->Scenes.At(_run.Step);
    const EventsButtonInfo& button = TheGd().EventsBindInfo.ButtonsInfo.At(scene.ButtonIDs.at(buttonID - 1));
    // `WinButton` is a position from 1, like `buttonID`, and not an id out of `ButtonIDs`. The
    // result is stored before the cartoon starts, as the cartoon's callback reads it.
    _winAnswer = buttonID == scene.WinButton;
    StopIfAny(SoundOf(_run.Common->SceneIdleSound, _run.Step));
    PlayIfAny(button.Sound);
    _run.Scene->SetEventParameters(_run.Step, button.Animation, [this] { AnimationsCallback(); });
}

void EventSteps::AnimationsCallback() {
    // Taking the result out leaves nothing for a second callback, so one answer can't win or lose
    // twice.
    const std::optional<bool> won = std::exchange(_winAnswer, std::nullopt);
    if (!won) return;
    if (!*won) return LoseStep();
    _run.Step < _run.Common->Length ? WinStep() : WinEvent();
}

void EventSteps::WinStep() {
    EventProgress progress = EventProgress::Current();
    if (_run.Step == 1) StopIfAny(_run.Common->IdleSound01);
    // Has to come before the step is raised, as does the report. At step 2 with a best step of 3,
    // the step was won earlier and the bar plays "replay"; with a best step of 2 it plays "get".
    _question.PassStep(progress.BestStep(_run.Id) > _run.Step);
    Report("win scene");
    progress.SetResumeStep(_run.Id, ++_run.Step);
    EnterNextStep();
}

void EventSteps::EnterNextStep() {
    // A step with a resting pose of its own has an entrance, for which the answers wait.
    const bool hasEntrance = _run.Scene->IsHavePreAnimation(_run.Step, AnimationKey::Resting);
    if (hasEntrance) PlayIfAny(SoundOf(_run.Common->SoundsForPreanimation, _run.Step));
    Sounder::Play("Quest_success_quest");
    Sounder::Play("Progress_Bar");
    InitMainScreen(true);

    const auto ask = [this] {
        _question.ActivateBottomPanel();
        PlayAfter(NextQuestionDelay, "New_quest");
    };
    if (hasEntrance) return _run.Scene->Init(_run.Step, AnimationKey::Entry, ask);
    // Without a resting pose, the entry pose is the one the step stands in, so there is no end to
    // wait for.
    _run.Scene->Init(_run.Step, AnimationKey::Entry, {});
    ask();
}

void EventSteps::WinEvent() {
    _question.PassStep(false);
    ++_run.Step;
    EndAfter(_run.Common->AfterAnimationDelayVictory, OnVictory, "Event_Win");
}

void EventSteps::LoseStep() {
    // Sent before the loss is counted, so the report carries the losses up to now without this
    // one. The step stays as it is, for `Repeat` to ask again.
    Report("lost scene");
    EventProgress::Current().CountLoss(_run.Id, _run.Step);
    EndAfter(_run.Common->AfterAnimationDelayFail, OnFail, "Event_Fail");
}

// The screen's callback is copied into the delay, so its value at the time of the call counts, not
// the one when the delay ends. `sound` is kept as a bare pointer and has to outlive the delay, as
// a string literal does.
void EventSteps::EndAfter(float seconds, const std::function<void()>& showScreen, const char* sound) {
    _host.StartRoutine(DeferredCallback(seconds, [this, showScreen, sound] {
        _question.Hide();
        showScreen();
        Sounder::Play(sound);
    }));
}

void EventSteps::PlayAfter(float seconds, const char* sound) {
    _host.StartRoutine(DeferredCallback(seconds, [sound] { Sounder::Play(sound); }));
}

void EventSteps::Report(const std::string& status) const {
    TheLoco().PlayEventEvents(_run.Name, _run.Step, status,
                              EventProgress::Current().Losses(_run.Id, _run.Step));
}

int EventSteps::RestingPose() const {
    return _run.Scene->IsHavePreAnimation(_run.Step, AnimationKey::Resting) ? AnimationKey::Resting
                                                                            : AnimationKey::Entry;
}

}  // namespace vellmora
