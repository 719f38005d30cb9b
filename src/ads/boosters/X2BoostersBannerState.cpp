/*
 * Forwards the state's entry and hiding to the window singleton, and awaits its Show routine on
 * entry.
 */
#include "ads/boosters/X2BoostersBannerState.h"

#include "ads/boosters/UIDoubleBoostersWindow.h"

namespace vellmora {

Routine X2BoostersBannerState::OnEnter(EntryArgs /*args*/) {
    co_await UIDoubleBoostersWindow::Instance->Show();
}

void X2BoostersBannerState::Hide(bool /*force*/) {
    UIDoubleBoostersWindow::Instance->Hide();
}

}  // namespace vellmora
