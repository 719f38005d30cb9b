#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The typed confirmation before all data is deleted. Its window leaves by itself.
class DeleteAllProgressState final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
