#pragma once

#include "core/input/UiEvent.h"
#include "economy/states/MainScreenState.h"
#include "platform/base/ProcessStatic.h"

namespace vellmora {

enum class RateUsStatus { WaitForBooster, WaitForSomeTime, Complited };

/// The main screen with the banknote stack, the boosters and the safe.
class GameState final : public MainScreenState {
public:
    /// How near this process is to asking for a rating.
    static inline ProcessStatic<vellmora::RateUsStatus> RateUsStatus{vellmora::RateUsStatus::WaitForBooster};

    /// At the end of a jackpot or money-gun run: lets the next idle moment ask for a rating, unless the first
    /// tutorial runs or the player has been asked.
    static void ArmRateUs();

    Routine OnEnter(EntryArgs args) override;

private:
    void Subscribe();
    void OnEvent(const UiEvent& event);
    void AskForRatingWhenIdle(double idleSeconds);
};

}  // namespace vellmora
