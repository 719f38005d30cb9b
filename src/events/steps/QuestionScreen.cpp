/*
 * Keeps the question card, the answer buttons and the progress bar in line with `_step`, which
 * `SetStep` sets and `Show` and `PassStep` read. One choice is let through for each
 * `ActivateBottomPanel`: `_blockChooseButtons` is lifted a second after the answers appear and set
 * again by the press that goes to `OnAnswer`. Both delays of the answer panel share the one
 * `_panelPause`.
 */
#include "events/steps/QuestionScreen.h"

#include <algorithm>

#include "core/Context.h"
#include "core/gamedata/Localize.h"
#include "events/DeferredCallback.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// How long the answers take to come and to go.
constexpr float PanelSeconds = 1;
constexpr float CardAwaySeconds = 1;

// Joins the two into one trigger name: "get" and 2 fire "get2".
void Trigger(Animator& animator, const std::string& name, int number) {
    animator.SetTrigger(AnimatorId(name + std::to_string(number)));
}

}  // namespace

void QuestionScreen::Awake() {
    for (int i = 0; i < EventsSceneInfo::AnswerCount; ++i) {
        _ui.Answers[i].Button->Clicked.Add([this, i] { ButtonClick(i + 1); });
    }
    Hide();
}

void QuestionScreen::SetStep(const EventRecords& event, int step, int bestStep, bool describe) {
    _step = step;
    for (int i = 0; i < EventProgress::MaxSteps; ++i) {
        _ui.Bar[i].Root->SetActive(i < event.Common->Length);
        // At step 2 with a best step of 4, the first three steps show as complete; with a best
        // step of 1, just the first.
        _ui.Bar[i].Complete->SetActive(i + 1 < std::max(bestStep, step));
    }

    const EventsSceneInfo& scene = event.Info->Scenes.At(step);
    for (int i = 0; i < EventsSceneInfo::AnswerCount; ++i) {
        _ui.Answers[i].Icon->SetSprite(TheGd().EventsBindInfo.ButtonsInfo.At(scene.ButtonIDs.at(i)).Image);
    }

    _ui.Header.SetValue(Localize(event.Info->TitleID));
    // Set on a hidden screen, the trigger waits until the screen shows.
    if (describe) _ui.HeaderAnimator.SetTrigger(AnimatorId("description"));
    // The scene is held by reference through the delay, so the event's data has to stay loaded
    // until the text is written.
    const auto ask = [this, &scene] { _ui.Description.SetValue(Localize(scene.DescriptionID)); };
    if (!IsLive()) return ask();
    StartRoutine(DeferredCallback(CardAwaySeconds, ask));
}

void QuestionScreen::Show() {
    Owner().SetActive(true);
    Trigger(_ui.TopPanelFillAnimator, "idle", _step - 1);
}

void QuestionScreen::HoldHeader() {
    _ui.HeaderAnimator.SetTrigger(AnimatorId("idle"));
}

void QuestionScreen::MarkRepeat() {
    _ui.HeaderAnimator.SetBool(AnimatorId("repeat"), true);
}

void QuestionScreen::Hide() {
    // The mark belongs to the attempt on screen; an animator here keeps its parameters while it is off.
    _ui.HeaderAnimator.SetBool(AnimatorId("repeat"), false);
    _blockChooseButtons = true;
    _ui.BottomPanel.Owner().SetActive(false);
    Owner().SetActive(false);
}

void QuestionScreen::ActivateBottomPanel() {
    // Switching the panel off first starts it over, should the last answer still be leaving.
    _ui.BottomPanel.Owner().SetActive(false);
    _ui.BottomPanel.Owner().SetActive(true);
    SetPressable(true);
    _blockChooseButtons = true;
    AfterPanelPause([this] { _blockChooseButtons = false; });
    Sounder::Play("Buttons_appear");
}

// Reads `_step`, so it has to run before `SetStep` moves on to the next one.
void QuestionScreen::PassStep(bool wonBefore) {
    _ui.Bar.at(_step - 1).Complete->SetActive(true);
    Trigger(_ui.TopPanelFillAnimator, wonBefore ? "replay" : "get", _step);
}

void QuestionScreen::ButtonClick(int buttonID) {
    // Testing and setting the block in one go turns away a second press, even one that comes
    // before the buttons go dead.
    if (std::exchange(_blockChooseButtons, true)) return;
    SetPressable(false);
    AfterPanelPause([this] { _ui.BottomPanel.Owner().SetActive(false); });
    Trigger(_ui.BottomPanel, "b", buttonID);
    Sounder::Play("Button_choose");
    OnAnswer(buttonID);
}

void QuestionScreen::SetPressable(bool pressable) const {
    for (const Answer& answer : _ui.Answers) answer.Button->Interactable = pressable;
}

void QuestionScreen::AfterPanelPause(std::function<void()> action) {
    // Stopping the pending pause matters when the next answers come within a second of a press:
    // the old pause would switch off the panel just brought in.
    _panelPause.Stop();
    _panelPause = StartRoutine(DeferredCallback(PanelSeconds, std::move(action)));
}

}  // namespace vellmora
