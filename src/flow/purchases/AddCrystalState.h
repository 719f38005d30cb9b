#pragma once

#include <cstdint>

#include "core/fsm/State.h"

namespace vellmora {

/// Offers a crystal pack on top of a window that lacks crystals. That window stays open, and its state is
/// entered again with `EntryArgs::Back`.
class AddCrystalState final : public State {
public:
    /// `crystalsCount` is how many are missing.
    AddCrystalState(std::int64_t crystalsCount, StatePtr backState)
        : _crystalsCount(crystalsCount), _backState(std::move(backState)) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    std::int64_t _crystalsCount;
    StatePtr _backState;
};

}  // namespace vellmora
