/*
 * Keeps the income totals in `Data` current through bindings. Changes in item amounts flow into
 * raw sums, and each raw sum is multiplied by its ratios into the total, so a new level and a new
 * ratio both reach it. The shop ratios are set before these bindings are made and are worked out
 * only when `InitNonConsumableRatios` runs; they do not follow the shop counts by themselves.
 */
#include "economy/logic/DerivedIncome.h"

#include <algorithm>

#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/DispExt.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

/// Makes the item's amount a term of the sum.
ActionDisposable AddUp(MenuItemLevel& item, Cell<double>& sum) {
    // Only the difference is added: an item going from 10 to 25 adds 15, and the other items need
    // not be read. A change that bypassed this binding would leave the sum wrong from then on.
    return item.Amount.BindHistoryc(
        [&sum](double old, double now) { sum.SetValue(sum.Value() + (now - old)); });
}

}  // namespace

DerivedIncome::DerivedIncome(Data& data, const Gd& gd) : _data(data), _gd(gd) {
    InitNonConsumableRatios();
    InitBusiness();
    InitReputation();
    InitBuildShop();
}

void DerivedIncome::InitNonConsumableRatios() {
    const auto ratioOf = [this](ItemInfoTypes category) {
        const auto boosts = static_cast<float>(_data.NonConsumableInShop[category]);
        // The added 1 makes the ratio neutral without boosts. A ratio of 0.5 with 3 boosts gives
        // 2.5.
        return RoundHalfEven(_gd.NonConsumableInfo.At(category).Ratio * boosts + 1, 2);
    };
    _data.PuNonConsumableRatio.SetValue(ratioOf(ItemInfoTypes::Pu));
    _data.SuNonConsumableRatio.SetValue(ratioOf(ItemInfoTypes::Su));
    _data.BuNonConsumableRatio.SetValue(ratioOf(ItemInfoTypes::Bu));
}

void DerivedIncome::InitBusiness() {
    for (MenuItemLevel& item : _data.ItemLevels[ItemInfoTypes::Pu]) {
        _connections += AddUp(item, _data.PassiveRevenueRaw);
    }
    _connections += DispExt::Combine(
        [this] {
            _data.PassiveRevenue.SetValue(_data.PassiveRevenueRaw.Value() *
                                          _data.PuNonConsumableRatio.Value() *
                                          _data.DoubleProfitRatio.Value());
        },
        {_data.PassiveRevenueRaw, _data.PuNonConsumableRatio, _data.DoubleProfitRatio});
}

void DerivedIncome::InitReputation() {
    for (MenuItemLevel& item : _data.ItemLevels[ItemInfoTypes::Su]) {
        const bool isCapacity = item.Note == NoteType::Capacity;
        // Any item of this category that is not marked as capacity counts towards the speed.
        _connections += AddUp(item, isCapacity ? _data.TotalSafeCapacityRaw : _data.TotalSafeSpeedRaw);
    }
    Cell<double>& incomeMod = _data.CurrentPrestigeInfo.IncomeMod;
    _connections += DispExt::Combine(
        [this, &incomeMod] {
            _data.TotalSafeSpeed.SetValue(_data.TotalSafeSpeedRaw.Value() * incomeMod.Value() *
                                          _data.SuNonConsumableRatio.Value() *
                                          _data.DoubleProfitRatio.Value());
        },
        {_data.TotalSafeSpeedRaw, _data.SuNonConsumableRatio, _data.DoubleProfitRatio, incomeMod});
    _connections += DispExt::Combine(
        [this, &incomeMod] {
            const double videoBonus =
                _data.DoubleSafeCapacity.Value() ? _gd.BasicAdsInfo.AdsSafeCapacityRatio : 1;
            // Unlike the speed, the capacity takes no part in the doubled profit; it has the video
            // bonus instead.
            _data.TotalSafeCapacity.SetValue(_data.TotalSafeCapacityRaw.Value() * incomeMod.Value() *
                                             videoBonus * _data.SuNonConsumableRatio.Value());
        },
        {_data.TotalSafeCapacityRaw, _data.SuNonConsumableRatio, incomeMod, _data.DoubleSafeCapacity});
}

void DerivedIncome::InitBuildShop() {
    int index = 0;
    for (MenuItemLevel& item : _data.ItemLevels[ItemInfoTypes::Bu]) {
        // `index` is captured by value because the counter moves on and is gone when later changes
        // arrive.
        _connections += item.Amount.Bind([this, &item, index](double amount) {
            // An item without an amount must not take the place of the building in use.
            if (amount <= 0) return;
            // Numbers the levels of all buildings in one row from 0. Were there 10 levels each,
            // level 4 of the third building would be 10 * 2 + 4 - 1 = 23.
            _data.BilletIndex.SetValue(ItemLevelRule::LevelsPerBuilding * index + item.Value() - 1);
            _data.BilletAmmount.SetValue(amount);
            // The maximum keeps a change to an earlier building from lowering what was reached,
            // whereas the two values above follow the latest change.
            _data.MaxBuLearned.SetValue(std::max(_data.MaxBuLearned.Value(), index));
        });
        ++index;
    }
}

}  // namespace vellmora
