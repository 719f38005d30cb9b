/*
 * Builds the controllers of a run in a fixed order and takes them down in reverse. The save is
 * opened in the middle of construction, as part of choosing the game data, and is held in _opened
 * until Data takes it over. Init runs only once the constructor has finished, and Clear removes
 * everything, so the next call to Current builds a fresh run.
 */
#include "core/Context.h"

#include "ads/AdsController.h"
#include "core/data/Data.h"
#include "core/data/OpenSave.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "core/startup/RemoteGameData.h"
#include "economy/logic/Logic.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopController.h"
#include "flow/startup/BootstrapState.h"
#include "flow/wipe/ForgetPlayer.h"
#include "platform/base/ProcessStatic.h"
#include "platform/device/Devices.h"
#include "platform/device/Storage.h"
#include "platform/engine/Time.h"
#include "services/SocialLoginController.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

/// Ties the locator to the process: it goes with the other statics.
struct ClearAtExit {
    ~ClearAtExit() { Context::Clear(); }
};
ProcessStatic<ClearAtExit> Guard;

}  // namespace

Context::Context()
    : Loco(Own(std::make_shared<vellmora::Loco>())),
      Shop(Own(std::make_shared<ShopController>())),
      SocialLogin(Own(std::make_shared<SocialLoginController>())),
      Gd(BecomeCurrentAndOpenSave()),
      Coroutines(Own(std::make_shared<vellmora::Coroutines>())),
      Fsm(Own(std::make_shared<vellmora::Fsm>(std::make_shared<BootstrapState>()))),
      Data(Own(std::move(_opened))),
      Events(Own(std::make_shared<vellmora::Events>())),
      Logic(Own(std::make_shared<vellmora::Logic>())),
      Ads(Own(std::make_shared<AdsController>())),
      Prestige(Own(std::make_shared<PrestigeController>(*this))) {
    Prestige.Init();
}

Context::~Context() {
    // The states let go first, while all that their subscriptions touch is still there.
    Fsm.CurrentCollector.Dispose();
    // Dropped one by one from the back, the parts then go in reverse order of construction:
    // Prestige first, Loco last.
    Fsm.CurrentState = Fsm.PreviousState = Fsm.MainState = nullptr;
    while (!_owned.empty()) _owned.pop_back();
}

template <class T>
T& Context::Own(std::shared_ptr<T> part) {
    // The pointer in _owned keeps the part alive, and the returned reference stays valid when the
    // vector grows, since the part itself does not move.
    _owned.push_back(part);
    return *part;
}

const Gd& Context::BecomeCurrentAndOpenSave() {
    // Set before the object is complete, so that a later part calling Current gets this context
    // instead of starting a second Build.
    _current = this;
    const vellmora::Gd& offered = Own(vellmora::Gd::Load());
    ChooseGameData choose;
    // Only remote game data gets a choice. If it does not fit the save, the shipped data is loaded
    // and owned as well; in other cases choose stays empty.
    if (&offered == vellmora::Gd::RemoteGd->get()) {
        choose = [this, &offered](const vellmora::Data& save) -> const vellmora::Gd& {
            return RemoteGameData::Fits(offered, save) ? offered : Own(vellmora::Gd::Shipped());
        };
    }
    OpenedSave opened = OpenSave(Device().Storage, vellmora::Data::Path(), offered, choose, Time::Now());
    _saveOutcome = opened.Outcome;
    _forgetThePlayer = opened.ForgetThePlayer;
    _opened = std::move(opened.Data);
    return *opened.GameData;
}

bool Context::SavesTheRun() const {
    return IsSaved(_saveOutcome) && Data.Db()->Trouble() == SaveTrouble::None;
}

Context& Context::Build() {
    try {
        _current = new Context();
    } catch (...) {
        // The constructor may already have published itself, and its memory is gone once it
        // throws. Resetting the pointer keeps it from dangling and lets a later Current try again.
        _current = nullptr;
        throw;
    }
    _current->Init();
    return *_current;
}

void Context::Init() {
    Data.Init();
    Logic.Init();
    if (_forgetThePlayer) {
        ForgetPlayer();
        Device().Storage.EndWipe(vellmora::Data::Path());
    }
    Data.AddFristCrystals();
}

void Context::Clear() {
    // Deleting null does nothing, so the call at exit is fine without a context. The pointer is
    // reset only afterwards, so a part that calls Current while being destroyed does not trigger a
    // new Build.
    delete _current;
    _current = nullptr;
}

}  // namespace vellmora
