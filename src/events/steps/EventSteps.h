#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vellmora {

class Component;
struct EventRun;
class IntroScreen;
class QuestionScreen;

/// Leads the player through the running event: the intro, each step's question, and the cartoon that an
/// answer sets off, up to the last right answer or the first wrong one.
class EventSteps {
public:
    /// The delays run on `host`.
    EventSteps(Component& host, EventRun& run, IntroScreen& intro, QuestionScreen& question);

    std::function<void()> OnVictory;
    std::function<void()> OnFail;

    /// Opens at the run's step: the first with the intro, a later one with its question.
    void Begin();
    /// Holds the scene at the run's step, behind an end screen that a restart has brought back.
    void Rest();
    /// Asks the lost step's question again.
    void Repeat();

private:
    void AfterIntro();
    void InitMainScreen(bool describe);
    void AskFirst();
    void Answer(int buttonID);
    void AnimationsCallback();
    void WinStep();
    void WinEvent();
    void LoseStep();
    void EnterNextStep();
    void EndAfter(float seconds, const std::function<void()>& showScreen, const char* sound);
    void PlayAfter(float seconds, const char* sound);
    void Report(const std::string& status) const;
    int RestingPose() const;

    Component& _host;
    EventRun& _run;
    IntroScreen& _intro;
    QuestionScreen& _question;
    /// Held while an answer's cartoon plays.
    std::optional<bool> _winAnswer;
};

}  // namespace vellmora
