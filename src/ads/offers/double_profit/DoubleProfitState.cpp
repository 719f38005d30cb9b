/*
 * Passes entry and hiding to the controller singleton; args.Back selects between resuming the open
 * window and opening it.
 */
#include "ads/offers/double_profit/DoubleProfitState.h"

#include "ads/offers/double_profit/ControllerDoubleProfit.h"

namespace vellmora {

Routine DoubleProfitState::OnEnter(EntryArgs args) {
    co_await ControllerDoubleProfit::Instance->Show(args.Back);
}

void DoubleProfitState::Hide(bool /*force*/) {
    ControllerDoubleProfit::Instance->Hide();
}

}  // namespace vellmora
