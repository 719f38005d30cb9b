#include "economy/logic/QuietScreen.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"

namespace vellmora {

bool IsOnMainScreen() {
    return TheFsm().CurrentState && TheFsm().CurrentState->IsMain();
}

bool IsJackpotOrGunRunning() {
    return TheData().JackpotTime.Value() > 0 || TheData().MoneyGunTime.Value() > 0;
}

}  // namespace vellmora
