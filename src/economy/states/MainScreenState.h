#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// What the two states of the main screen share. Windows return to the same state object again and again, and
/// an entry takes a moment before it listens to the player: only the newest entry may then subscribe.
class MainScreenState : public State {
public:
    bool IsMain() const override { return true; }

protected:
    int BeginEntry() { return ++_entries; }
    /// The state has been neither left nor entered anew since that entry began.
    bool IsCurrentEntry(int entry) const;

    /// The options stay shut while a video's reward is on its way.
    static bool MayOpenOptions();

private:
    int _entries = 0;
};

}  // namespace vellmora
