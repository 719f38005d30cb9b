#pragma once

#include <memory>

#include "events/EventRun.h"
#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class AddCrystalsScreen;
class EventEnding;
class EventSteps;
struct FailScreenElements;
class IntroScreen;
class MessageScreen;
class QuestionScreen;
struct VictoryScreenElements;

/// Runs the choice events: which one is next, its start and its resume after the app was closed, its stop,
/// and the income that goes on meanwhile. What lies between is for `EventSteps` and `EventEnding`.
class ChoiceEventsController final : public SceneSingleton<ChoiceEventsController> {
public:
    struct Widgets {
        /// The parent of the event's cartoon.
        Object& Stage;
        Object& BlackScreen;
        IntroScreen& Intro;
        QuestionScreen& Question;
        const VictoryScreenElements& Victory;
        const FailScreenElements& Fail;
        MessageScreen& Message;
        AddCrystalsScreen& AddCrystals;
    };

    explicit ChoiceEventsController(const Widgets& widgets);
    ~ChoiceEventsController() override;

    /// Holds back the resume of an interrupted event until the start-up state has done its own work.
    static inline ProcessStatic<bool> WaitBootstrapOnSaveState{true};

    /// From the start of an event to the end of its closing fade.
    static bool IsEventActive();
    /// The id of the last completed event; -1 when there is none.
    static int GetLastEventLevel();

    /// Resumes an interrupted event, or starts the first one when it is due.
    void InitStarting();
    /// Starts the event after the last completed one.
    void StartCurrentEvent();
    /// Starts the event once the prestige tutorial is out of the way or, unless `immediately`, once the
    /// player is idle on the main screen.
    void TryStartEvent(int id, bool immediately);
    void InterstitialClosed() { _waitInterstitialShowing = false; }

private:
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

    Routine ResumeAfterBootstrap();
    Routine StartWhenFree(int id, bool immediately);
    void StartEvent(int id);
    Routine InnerStartEvent();
    ChoiceEventsVisualBase* InstantiateEvent(const std::string& prefabName) const;
    void OpenScene();

    void StopEvent();
    Routine InnerStopEvent(bool final, bool withAds);
    Routine ShowClosingAd();

    void SwitchMainGame(bool state);
    Routine FadeToBlack();
    Routine FadeFromBlack();

    Object& _stage;
    Object& _blackScreen;
    EventRun _run;
    std::unique_ptr<EventSteps> _steps;
    std::unique_ptr<EventEnding> _ending;

    bool _tryStart = false;
    bool _eventActive = false;
    bool _mainGameOff = false;
    bool _waitInterstitialShowing = false;
    float _tickSecond = 0;
    RoutineHandle _initStartingCoroutine;
};

}  // namespace vellmora
