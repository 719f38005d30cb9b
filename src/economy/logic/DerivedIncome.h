#pragma once

#include "core/reactive/ConnectionCollector.h"

namespace vellmora {

class Data;
class Gd;

/// Keeps the passive income, the safe's speed and capacity and the current banknote in step with the item
/// levels and the multipliers. Nothing is recomputed unless one of its inputs changes.
class DerivedIncome {
public:
    DerivedIncome(Data& data, const Gd& gd);

    /// Turns the counts of permanent profit boosts into their multipliers.
    void InitNonConsumableRatios();

private:
    void InitBusiness();
    void InitReputation();
    void InitBuildShop();

    Data& _data;
    const Gd& _gd;
    ConnectionCollector _connections;
};

}  // namespace vellmora
