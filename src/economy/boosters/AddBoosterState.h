#pragma once

#include "core/fsm/State.h"

namespace vellmora {

enum class BoosterType;
struct PurchaseInfo;

/// Sells one pack of a booster for crystals.
class AddBoosterState final : public State {
public:
    explicit AddBoosterState(BoosterType boosterType) : _booster(boosterType) {}

    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    void Buy(const PurchaseInfo& pack);

    BoosterType _booster;
};

}  // namespace vellmora
