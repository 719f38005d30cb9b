#pragma once

#include "ads/video/RewardWindowType.h"
#include "core/fsm/State.h"

namespace vellmora {

/// The state of the window that hands out a video's money or an offerwall's crystals.
class ShowRewardForVideo final : public State {
public:
    explicit ShowRewardForVideo(RewardWindowType type) : _windowType(type) {}

    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    RewardWindowType _windowType;
};

}  // namespace vellmora
