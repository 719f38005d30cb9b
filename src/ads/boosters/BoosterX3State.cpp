/*
 * Connects the state machine to the booster window, passing on the earned sum and the request to
 * hide.
 */
#include "ads/boosters/BoosterX3State.h"

#include "ads/boosters/BoosterX3Window.h"

namespace vellmora {

Routine BoosterX3State::OnEnter(EntryArgs args) {
    co_await BoosterX3Window::Instance->Show(args.Money);
}

void BoosterX3State::Hide(bool /*force*/) {
    BoosterX3Window::Instance->Hide();
}

}  // namespace vellmora
