#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// Erases the save and starts the game over.
class RemoveProgressState final : public State {
public:
    /// Erasing the progress alone asks first. Deleting all data has been confirmed already, and also makes
    /// the online services forget the player.
    explicit RemoveProgressState(bool deleteAllData = false) : _deleteAllData(deleteAllData) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;

private:
    void OnAnswer(bool confirmed);
    void Erase();

    bool _deleteAllData;
};

}  // namespace vellmora
