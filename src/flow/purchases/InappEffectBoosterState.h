#pragma once

#include "core/fsm/State.h"

namespace vellmora {

struct Sprite;

/// Celebrates boosters of one or two kinds, then goes on to `state`, or to a new `GameState` without one.
class InappEffectBoosterState final : public State {
public:
    InappEffectBoosterState(int addit, const Sprite* sprite, StatePtr state)
        : InappEffectBoosterState(sprite, addit, nullptr, 0, std::move(state)) {}
    InappEffectBoosterState(const Sprite* sprite1, int count1, const Sprite* sprite2, int count2,
                            StatePtr state)
        : _sprite(sprite1), _addit(count1), _sprite2(sprite2), _addit2(count2), _state(std::move(state)) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;

private:
    const Sprite* _sprite;
    int _addit;
    const Sprite* _sprite2;
    int _addit2;
    StatePtr _state;
};

}  // namespace vellmora
