#pragma once

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "harness/Journey.h"
#include "harness/TutorialPlay.h"
#include "local/LocalServices.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

class FlowJourney : public Journey {
protected:
    void OpenOptions() {
        // The main screen takes taps only once it has settled.
        Wait(0.3);
        Tap("Bars/Options");
        WaitForState("ShowOptionsState", 2);
        Wait(0.8);
    }

    /// The key's line is in the bubble, and a tap would close it.
    static bool Says(const std::string& key) {
        return IsVisible("Dialogue/TapHint") && TextOf("Dialogue/Line") == Gd::Localize(key);
    }

    void FollowUntilLine(const std::string& key) {
        FollowTutorialUntil(*this, [&] { return Says(key); });
    }

    void FollowUntilArrow() {
        FollowTutorialUntil(*this, [] { return IsVisible("TutorialLayer/Arrow"); });
    }

    std::vector<std::string> Reported(const std::string& event, const std::string& parameter) const {
        std::vector<std::string> values;
        for (const JournalEntry& entry : Services().Analytics.Events.Named(event))
            values.push_back(entry[parameter]);
        return values;
    }
};

}  // namespace vellmora
