#include "economy/logic/QuietScreen.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "flow/QuitController.h"

namespace vellmora {

bool IsOnMainScreen() {
    // The quit dialog is no state of its own, yet it covers the main screen as a window does.
    const bool asksToQuit = QuitController::Instance != nullptr && QuitController::Instance->IsShowed();
    return TheFsm().CurrentState && TheFsm().CurrentState->IsMain() && !asksToQuit;
}

bool IsJackpotOrGunRunning() {
    return TheData().JackpotTime.Value() > 0 || TheData().MoneyGunTime.Value() > 0;
}

}  // namespace vellmora
