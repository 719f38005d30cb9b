/*
 * Takes the main game's screen parts down for a choice event and puts them back afterwards.
 * SwitchOn is no mirror of SwitchOff: it also resets the idle time, enables BackController and
 * resets the safe icon, none of which SwitchOff touches.
 */
#include "events/MainGameSwitch.h"

#include "ads/offers/discounts/DiscountIconController.h"
#include "ads/video/UIWatchAdMainscreen.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "economy/boosters/BoosterPanel.h"
#include "economy/safe/SafeIconController.h"
#include "economy/stage/BackController.h"
#include "economy/stage/MoneyVisuals.h"
#include "economy/states/GameState.h"
#include "flow/startup/BootstrapState.h"

namespace vellmora {

namespace {

bool MainScreenHasTheStack() {
    const StatePtr& main = TheFsm().MainState;
    return main != nullptr && main->Is<GameState>();
}

void SwitchOff() {
    // Touched only when the main state is a GameState; with no main state yet, or another kind,
    // the money visuals stay as they are.
    if (MainScreenHasTheStack()) MoneyVisuals::Enable(false);
    BoosterPanel::Enable(false);
    UIWatchAdMainscreen::Enable(false);
    DiscountIconController::Enable(false);
    GameContext::Enable(false);
    GameContext::Instance->SetActiveAllCanvases(false);
}

void SwitchOn() {
    GameContext::Instance->SetActiveAllCanvases(true);
    TheEvents().ResetTimeWithout();

    // Read before the branch below, which may change the current state, because the money visuals
    // need the answer again afterwards. During startup they come on whatever the main state is.
    const bool startingUp = TheFsm().CurrentState->Is<BootstrapState>();
    startingUp ? BootstrapState::EndActions() : TheFsm().ReturnToMain();
    if (startingUp || MainScreenHasTheStack()) MoneyVisuals::Enable(true);

    BoosterPanel::Enable(true);
    DiscountIconController::Enable(true);
    UIWatchAdMainscreen::Enable(true);
    GameContext::Enable(true);
    BackController::Enable(true);
    SafeIconController::Reset();
}

}  // namespace

void SetActiveMainGame(bool state) {
    state ? SwitchOn() : SwitchOff();
}

}  // namespace vellmora
