#pragma once

#include <string>

#include "core/gamedata/Enums.h"
#include "core/reactive/Cell.h"
#include "core/store/DbValue.h"

namespace vellmora {

enum class MenuItemState { AVAILABLE, NOT_MONEY, MAX_LEVEL, LOCKED };

/// The saved level of an upgrade or shop row, with the figures that the menu shows for it. `ItemLevelRule`
/// keeps the figures in step with the level.
class MenuItemLevel final : public DbValue<int> {
public:
    using DbValue::DbValue;

    void SetPrice(double count) { Price.SetValue(count); }

    /// Registers an action to run after each purchase of a level.
    ActionDisposable AddCallback(Action action) { return ActionDisposable(_callback.Add(std::move(action))); }
    void CallbackInvoke() const { _callback.Invoke(); }

    /// What the item gives now: income, safe capacity or speed, or the value of a banknote.
    Cell<double> Amount;
    /// What a building gives at its next level; what one more level of any other upgrade adds.
    Cell<double> NextAmount;
    /// Of the next level.
    Cell<double> Price;
    /// In the player's language.
    std::string Name;
    NoteType Note = NoteType::None;
    /// Set by the menu list.
    Cell<MenuItemState> IsAvailableNow{MenuItemState::AVAILABLE};

private:
    ListenerList<> _callback;
};

}  // namespace vellmora
