#pragma once

#include <gmock/gmock.h>

#include "ads/AdJourney.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "events/ChoiceEventsController.h"
#include "harness/EventPlay.h"

namespace vellmora {

/// Plays the first event of the small game data: one step, worth 10 points. A video doubles that and 10
/// crystals triple it; a retry costs 5.
class EventJourney : public AdJourney {
protected:
    /// Before the start: replaces a piece of the game data's text.
    void Rewrite(const std::string& from, const std::string& to) {
        std::string& document = Resources.Replaced.at("GameData.json");
        document.replace(document.find(from), from.size(), to);
    }

    void PlayToVictory(int crystals = 0) {
        Play(SaveInEvent(0, 1).Crystals(crystals));
        Answer(*this, RightAnswer(0, 1));
    }

    void PlayToFail(int crystals = 0) {
        Play(SaveInEvent(0, 1).Crystals(crystals));
        Answer(*this, WrongAnswer(0, 1));
    }

    static bool EventRuns() { return ChoiceEventsController::IsEventActive(); }
    static double PointsEarned() { return TheData().ReceivedPrestigePoints.Value(); }
    static std::string Points(const std::string& amount) {
        return R"(<sprite="prestige_res" index=0>)" + amount;
    }

    /// Each as "status, scene number, replay number".
    std::vector<std::string> Reports() {
        Frame();
        std::vector<std::string> reports;
        for (const JournalEntry& entry : Services().Analytics.Events.Named("Events"))
            reports.push_back(entry["status"] + " " + entry["scene num"] + " " + entry["replay num"]);
        return reports;
    }
};

}  // namespace vellmora
