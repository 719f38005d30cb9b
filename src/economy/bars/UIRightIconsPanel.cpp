/*
 * Works out on every tick, and when ShowSafe changes, whether the icon column belongs on screen,
 * and slides it in or out.
 */
#include "economy/bars/UIRightIconsPanel.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/reactive/DispExt.h"
#include "economy/stage/Streak.h"
#include "economy/states/GameState.h"
#include "flow/tutorial/PrestigeTutorialState.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

constexpr float HiddenX = 350;
constexpr float SlideSeconds = 0.3f;

}  // namespace

void UIRightIconsPanel::Start() {
    _connections +=
        DispExt::Combine([this] { Refresh(); }, {GameContext::Instance->TickStream, TheData().ShowSafe});
}

void UIRightIconsPanel::Refresh() {
    const State& state = *TheFsm().CurrentState;
    const bool shown = TheData().ShowSafe.Active() && !IsOnHotStreak() &&
                       (state.Is<GameState>() || state.Is<PrestigeTutorialState>());
    // The tween starts only when the answer differs from the last one. As _shown begins as true, a
    // column that should be hidden at the start slides out on the first refresh.
    if (std::exchange(_shown, shown) != shown) Tween::MoveX(Owner(), shown ? 0 : HiddenX, SlideSeconds);
}

}  // namespace vellmora
