/*
 * Plays a sound and an effect for something gained, waits for the effect's routine to end, then
 * moves on to the state given at construction. Both states share AfterEffect, which decides where
 * that leads.
 */
#include "core/Context.h"
#include "economy/states/GameState.h"
#include "economy/states/ShowMenuState.h"
#include "flow/purchases/InappEffectBoosterState.h"
#include "flow/purchases/InappEffectMoneyState.h"
#include "ui/InappEffectController.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// The menu comes back where the player left it.
StatePtr AfterEffect(const StatePtr& next) {
    // The cast of a null pointer gives null, so a missing next state passes through here to the
    // new GameState below.
    if (auto* menu = dynamic_cast<ShowMenuState*>(next.get())) menu->SetPersist(true);
    return next ? next : std::make_shared<GameState>();
}

}  // namespace

Routine InappEffectMoneyState::OnEnter(EntryArgs /*args*/) {
    Sounder::Play("purchase");
    co_await InappEffectController::Instance->Show(InappEffectType::Money);
    GoTo(AfterEffect(_state));
}

Routine InappEffectBoosterState::OnEnter(EntryArgs /*args*/) {
    Sounder::Play("buy_boosters");
    // With one kind of booster the second sprite is null and its count arrives as the text "0".
    co_await InappEffectController::Instance->Show(InappEffectType::Booster, std::to_string(_addit), _sprite,
                                                   _sprite2, std::to_string(_addit2));
    GoTo(AfterEffect(_state));
}

}  // namespace vellmora
