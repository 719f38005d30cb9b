/*
 * Opens the rating dialog on entry and closes it when the state is hidden.
 */
#include "flow/rating/ShowRateUsState.h"

#include "flow/rating/RateUsController.h"

namespace vellmora {

Routine ShowRateUsState::OnEnter(EntryArgs /*args*/) {
    co_await RateUsController::Instance->Show();
}

void ShowRateUsState::Hide(bool force) {
    State::Hide(force);
    RateUsController::Instance->Hide();
}

}  // namespace vellmora
