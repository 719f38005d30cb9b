/*
 * Carries out the move from one screen to the next, and gives states their default entry, hiding
 * and name. A transition updates the shared `Fsm` first and starts the target's entry routine
 * after that.
 */
#include "core/fsm/State.h"

#include <cxxabi.h>

#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vellmora {

Routine State::OnEnter(EntryArgs /*args*/) {
    co_return;
}

void State::Hide(bool /*force*/) {
    Collector.Dispose();
}

void State::GoTo(StatePtr target, EntryArgs args) {
    Fsm& fsm = TheFsm();
    // A state often leaves from inside one of its own handlers, which must be able to finish.
    for (const StatePtr& state : {shared_from_this(), fsm.PreviousState, fsm.MainState}) {
        Engine::Current().KeepUntilFrameEnd(state);
    }
    Log::Trace("goto " + target->Name());
    if (target->IsMain()) fsm.MainState = target;
    // Emptied before the target's routine starts, or connections that the routine makes here would
    // be lost.
    fsm.CurrentCollector.Dispose();
    fsm.PreviousState = std::exchange(fsm.CurrentState, target);
    _currentEnter.Stop();
    _currentEnter = TheCoroutines().Execute(target->OnEnter(args).Holding(target));
    TheEvents().ResetTimeWithout();
}

std::string State::Name() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    const std::string qualified = plain ? plain.get() : mangled;
    // Without a colon `rfind` gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // `vellmora::GameState` becomes `GameState`.
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace vellmora
