/*
 * Keeps the prestige icon's points text and sign up to date, and opens the prestige window on a
 * click. The sign follows PossibleBuy, which the prestige controller maintains, so no costs are
 * compared here.
 */
#include "economy/prestige/UIPrestigeIcon.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/states/GameState.h"
#include "flow/states/PrestigeWindowState.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

void UIPrestigeIcon::Start() {
    OnClickWithSound(_widgets.Button, [this] { OnClickOnIcon(); });
    _connections += Context::Current().Prestige.PossibleBuy.Bind(
        [this](bool possible) { _widgets.Sign.SetActive(possible); });
    _connections += TheData().PrestigePoints.Bind(
        [this](double points) { _widgets.Points.SetValue(Utils::ShortStringFloor(points)); });
}

void UIPrestigeIcon::OnClickOnIcon() const {
    // Reported before the state is tested, so a tap counts as an event even when the window cannot
    // open from the current state.
    TheEvents().AddEvent(TapObject{this});
    if (TheFsm().CurrentState->Is<GameState>()) TheFsm().CurrentState->GoTo<PrestigeWindowState>();
}

}  // namespace vellmora
