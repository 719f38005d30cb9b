#pragma once

#include "core/data/DiscountInfo.h"
#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Coroutines.h"

namespace vellmora {

/// Runs the discounts' calendar, saves every change of it, and shows a new discount to an idle player.
class DiscountTimers {
public:
    /// For the whole run.
    Routine DiscountLogic();
    bool IsInit() const { return _isInit; }
    void ResetDeferredShowDiscount(DiscountType type);

private:
    void Load();
    void OnChanged(const DiscountElement& element, DiscountElement& savedSlot);
    Routine DeferredShowDiscount(DiscountType type);
    Coro& DeferredShowOf(DiscountType type);

    bool _isInit = false;
    Coro _discStarterDeferred;
    Coro _discPrestigeDeferred;
    ConnectionCollector _connections;
};

}  // namespace vellmora
