#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/gamedata/EventsBindInfo.h"
#include "events/EventProgress.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Button;
class Image;
class Text;

/// A step's question, its four answers and the event's progress bar.
class QuestionScreen final : public Component {
public:
    struct Answer {
        vellmora::Button* Button = nullptr;
        Image* Icon = nullptr;
    };

    struct BarStep {
        Object* Root = nullptr;
        /// Shows when the step has been won, in this attempt or an earlier one.
        Object* Complete = nullptr;
    };

    struct Widgets {
        Text& Header;
        Text& Description;
        /// "description" brings the next question: it takes the card away and brings it back a second later,
        /// or brings in a card that has just come. "idle" holds it away until its question is written, and
        /// "repeat" marks a question asked again.
        Animator& HeaderAnimator;
        /// Holds the answers. "b1" to "b4" single out the chosen one.
        Animator& BottomPanel;
        std::array<Answer, EventsSceneInfo::AnswerCount> Answers;
        /// Followed by a step's number, "get" and "replay" pass that step and "idle" stands behind it.
        Animator& TopPanelFillAnimator;
        std::array<BarStep, EventProgress::MaxSteps> Bar;
    };

    explicit QuestionScreen(const Widgets& widgets) : _ui(widgets) {}

    /// Told the position of the chosen answer, from 1, once for each `ActivateBottomPanel`.
    std::function<void(int)> OnAnswer;

    /// `bestStep` is the furthest that an earlier attempt has come. `describe` plays the card's way in to a
    /// new question; the question itself is written a second later, or at once while the screen is hidden.
    void SetStep(const EventRecords& event, int step, int bestStep, bool describe);
    /// With the bar at the step that was set, and no answers yet.
    void Show();
    /// For a question that the save brings back: the card waits for it without its way in.
    void HoldHeader();
    /// For the lost step's question, asked again.
    void MarkRepeat();
    void Hide();
    /// Brings the answers, which take no press in their first second.
    void ActivateBottomPanel();
    /// Moves the bar past the step that was set.
    void PassStep(bool wonBefore);

private:
    void Awake() override;
    void ButtonClick(int buttonID);
    void SetPressable(bool pressable) const;
    void AfterPanelPause(std::function<void()> action);

    Widgets _ui;
    int _step = 1;
    bool _blockChooseButtons = true;
    RoutineHandle _panelPause;
};

}  // namespace vellmora
