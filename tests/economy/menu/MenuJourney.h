#pragma once

#include "core/data/Data.h"
#include "economy/menu/ListView.h"
#include "harness/Journey.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

class MenuJourney : public Journey {
protected:
    /// On the small game data, with the list open on a tab of the bottom bar.
    void StartOn(const std::string& tab, const Save& save = {}) {
        UseSmallGameData();
        Start(Save().PastTutorial().With([save](Data& data) { save.ApplyTo(data); }));
        Open(tab);
    }

    void Open(const std::string& tab) {
        Wait(0.5);
        Tap("BottomBar/" + tab);
        Wait(0.5);
    }

    static Element& Row(int index) { return *ListView::Instance->ListElements.at(index); }
};

}  // namespace vellmora
