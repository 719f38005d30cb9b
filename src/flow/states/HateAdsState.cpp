/*
 * Shows one spoken line about ads, then takes the player to the shop and makes the ad removal
 * window due. A tap or the escape key ends the line, and both lead to LeaveToShop.
 */
#include "flow/states/HateAdsState.h"

#include "ads/AdsController.h"
#include "ads/offers/no_ads/ControllerAdOffWindow.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "economy/menu/ListView.h"
#include "economy/states/ShowMenuState.h"
#include "flow/tutorial/Dialogue.h"

namespace vellmora {

Routine HateAdsState::OnEnter(EntryArgs /*args*/) {
    // Started separately, so the list hides while the line is already coming up.
    TheCoroutines().Execute(ListView::Instance->Hide());
    co_await Dialogue::Instance->Show("hate_ads");
    Collector += TheEvents().OnEvent.Listen([this](const UiEvent& event) {
        if (Dialogue::ClosesLine(event)) LeaveToShop();
    });
    Collector += TheEvents().Escape.Listen([this] { LeaveToShop(); });
}

void HateAdsState::Hide(bool force) {
    State::Hide(force);
    Dialogue::Instance->ForceHide();
}

void HateAdsState::LeaveToShop() {
    // Drops both listeners first, so another tap or escape cannot start the departure twice.
    Collector.Dispose();
    TheCoroutines().Execute(Dialogue::Instance->Hide());
    TheFsm().CurrentState->GoTo<ShowMenuState>(ButtonClick::Shop, false);
    Context::Current().Ads.WaitInterstitialShowed = false;
    ControllerAdOffWindow::MakeDue();
}

}  // namespace vellmora
