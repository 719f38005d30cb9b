/*
 * Shows the icon of the offer that DiscountStarterX3 holds and keeps its countdown text running.
 * The constructor wires the clicks and Start binds to the data; when that data changes, the icons
 * are switched and the single countdown routine is replaced. Enable stops that routine or starts
 * it afresh from the current data.
 */
#include "ads/offers/discounts/DiscountIconController.h"

#include "ads/offers/Countdowns.h"
#include "ads/offers/discounts/ShowDiscountWindowState.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "economy/states/GameState.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

// The prepare method runs on a new state at the press, so the window gets the offer as it stands
// then.
void Wire(const DiscountIconController::Icon& icon, StatePtr (ShowDiscountWindowState::*prepare)()) {
    icon.Root.SetActive(false);
    icon.Button.Clicked.Add([prepare] {
        const StatePtr current = TheFsm().CurrentState;
        if (current->Is<GameState>())
            current->GoTo(std::invoke(prepare, std::make_shared<ShowDiscountWindowState>()));
    });
}

// The loop has no end of its own and must be stopped through its handle; past the end date the
// text stays at zero.
Routine UpdateTime(Text* text, DateTime endDate) {
    while (true) {
        text->SetValue(TwoUnitsText(endDate - Time::Now()));
        co_await WaitSeconds(CountdownStep);
    }
}

}  // namespace

DiscountIconController::DiscountIconController(Widgets widgets) : _widgets(widgets) {
    Wire(widgets.Starter, &ShowDiscountWindowState::SetStarterPackParameters);
    Wire(widgets.X3, &ShowDiscountWindowState::SetX3parameters);
}

void DiscountIconController::Enable(bool state) {
    if (Instance == nullptr) return;
    // Stopping leaves the icon visible with its last text.
    Instance->_coroStarter.Stop();
    if (state) Instance->DiscountTimerStarter(TheData().DiscountStarterX3.Value());
}

void DiscountIconController::Start() {
    _connections += TheData().DiscountStarterX3.Bind(
        [this](const DiscountElement& discount) { DiscountTimerStarter(discount); });
}

void DiscountIconController::DiscountTimerStarter(const DiscountElement& discount) {
    // This must precede the early return for None, or the old routine would go on writing the time
    // of an offer that is gone.
    _coroStarter.Stop();
    _widgets.Starter.Root.SetActive(discount.Type == DiscountType::StarterPack);
    _widgets.X3.Root.SetActive(discount.Type == DiscountType::X3);
    if (discount.Type == DiscountType::None) return;
    const Icon& icon = discount.Type == DiscountType::X3 ? _widgets.X3 : _widgets.Starter;
    _coroStarter = StartRoutine(UpdateTime(&icon.Time, discount.EndDate));
}

}  // namespace vellmora
