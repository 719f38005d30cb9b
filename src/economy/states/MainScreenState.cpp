/*
 * Checks that an entry is still the newest and its state still current, and whether the options
 * may open.
 */
#include "economy/states/MainScreenState.h"

#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"

namespace vellmora {

bool MainScreenState::IsCurrentEntry(int entry) const {
    return entry == _entries && TheFsm().CurrentState.get() == this;
}

bool MainScreenState::MayOpenOptions() {
    return !Context::Current().Ads.WaitRewardWindowShowed;
}

}  // namespace vellmora
