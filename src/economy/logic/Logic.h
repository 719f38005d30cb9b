#pragma once

#include <memory>

namespace vellmora {

enum class BoosterType;
enum class DiscountType;

/// The controller of the idle economy. It pays the passive income, runs the autosave, and is the one door to
/// the rules beside it: swipes, booster use, the offers' timers and the windows that open by themselves.
class Logic {
public:
    /// Reads nothing of the locator.
    Logic();
    ~Logic();

    /// Seconds since the last save pass, which sets it back to 0.
    float timeToSave = 0;

    /// Once per run, after `Data::Init`.
    void Init();
    /// Every frame. Pays at most one second of income.
    void Update();
    /// After a permanent profit boost was bought.
    void InitNonConsumableRatios();

    /// Starts or extends a booster. The caller has taken it from the player's count.
    void ActivateBooster(BoosterType boosterType);
    /// At the end of every jackpot, money-gun and stocks run.
    void SetStopBoosterX3();
    /// An offer to triple a booster's earnings waits for the main screen; other windows let it go first.
    bool TryOpenBoosterX3() const;

    /// Once, when the main scene starts: restores the boost and starts its countdown.
    void InitDoubleProfit();

    /// The saved discounts are up to date, which they are only after the first tutorial.
    bool DiscountIsInit() const;
    /// The window of that discount will no longer open by itself.
    void ResetDeferredShowDiscount(DiscountType type);

    /// Hands out `Data::OfferwallReward` at the next quiet moment.
    void TryShowOfferwallRewardWindow();

private:
    struct Rules;

    std::unique_ptr<Rules> _rules;
    /// Frame time towards the next second of income.
    float sumTick = 0;
};

}  // namespace vellmora
