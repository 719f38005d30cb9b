/*
 * Turns presses on the tabs into TapButton events and shows which tab's list is open. The
 * selection follows the ListView's values, not the presses, so it is also right when something
 * else opens or closes the list. On every tick the whole block checks whether a hot streak should
 * slide it out of view.
 */
#include "economy/bars/BottomBlockController.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "economy/bars/ClickHandler.h"
#include "economy/menu/ListView.h"
#include "economy/stage/Streak.h"
#include "economy/states/ShowMenuState.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr float SelectedScale = 1.2f;
constexpr float SelectSeconds = 0.2f;
constexpr float HiddenY = -600;
constexpr float SlideSeconds = 0.3f;

}  // namespace

BottomBlockController::BottomBlockController(std::vector<Tab> tabs) : _tabs(std::move(tabs)) {
    for (const Tab& tab : _tabs) {
        // The count before the push is this tab's index, so the id sent on a press and the place
        // in Buttons agree.
        const auto id = static_cast<ButtonClick>(Buttons.size());
        tab.Plate.Owner().Add<ClickHandler>([id] { TheEvents().AddEvent(TapButton{id}); });
        tab.Highlight.Tint.A = 0;
        Buttons.push_back(&tab.Plate);
    }
}

void BottomBlockController::Start() {
    _connections += GameContext::Instance->TickStream.Listen([this] { FollowStreak(); });
    // Without a ListView at this point, the tabs still send their events but show no selection.
    if (ListView* list = ListView::Instance)
        _connections += DispExt::Combine([this] { ShowSelection(); }, {list->isShowed, list->sourceType});
}

void BottomBlockController::ShowSelection() const {
    const ListView& list = *ListView::Instance;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        // Tab i stands for the item type with value i, so the tabs' order has to match
        // ItemInfoTypes as well as ButtonClick.
        const bool selected =
            list.isShowed.Value() && list.sourceType.Value() == static_cast<ItemInfoTypes>(i);
        Tween::Fade(_tabs[i].Highlight, selected ? 1 : 0, SelectSeconds);
        Tween::Scale(_tabs[i].Icon, selected ? SelectedScale : 1, SelectSeconds).SetEase(Ease::OutBack);
    }
}

void BottomBlockController::FollowStreak() {
    const bool hidden = IsOnHotStreak() && !TheFsm().CurrentState->Is<ShowMenuState>();
    // Moves only when the answer changes; otherwise each tick would start the slide afresh.
    if (std::exchange(_hidden, hidden) != hidden) Tween::MoveY(Owner(), hidden ? HiddenY : 0, SlideSeconds);
}

}  // namespace vellmora
