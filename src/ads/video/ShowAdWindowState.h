#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the video that offers itself to an idle player. When it is accepted, `AutomaticOffer` goes
/// on.
class ShowAdWindowState final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    void Answer(bool accepted);
};

}  // namespace vellmora
