#include "ads/offers/no_ads/ShowAdOffState.h"

#include "ads/offers/no_ads/ControllerAdOffWindow.h"

namespace vellmora {

Routine ShowAdOffState::OnEnter(EntryArgs /*args*/) {
    co_await ControllerAdOffWindow::Instance->Show(_firstCleanOpening);
}

void ShowAdOffState::Hide(bool force) {
    State::Hide(force);
    ControllerAdOffWindow::Instance->Hide();
}

}  // namespace vellmora
