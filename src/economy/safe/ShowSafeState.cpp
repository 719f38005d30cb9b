/*
 * Forwards entry, ticks and hiding to the SafeController, and blocks ads while its FirstShow is
 * set; hiding runs the base State first.
 */
#include "economy/safe/ShowSafeState.h"

#include "economy/safe/SafeController.h"

namespace vellmora {

bool ShowSafeState::BlockingAds() const {
    return SafeController::Instance->FirstShow;
}

Routine ShowSafeState::OnEnter(EntryArgs /*args*/) {
    co_await SafeController::Instance->Show();
}

void ShowSafeState::Tick() {
    SafeController::Instance->SetFill();
}

void ShowSafeState::Hide(bool force) {
    State::Hide(force);
    SafeController::Instance->Hide();
}

}  // namespace vellmora
