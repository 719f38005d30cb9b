/*
 * Switches the cover through the null-tolerant helper, so a missing instance is ignored.
 */
#include "ui/ControllerBlackScreen.h"

#include "ui/Utils.h"

namespace vellmora {

void ControllerBlackScreen::SetActive(bool state) {
    Utils::SetActiveSafe(Instance, state);
}

}  // namespace vellmora
