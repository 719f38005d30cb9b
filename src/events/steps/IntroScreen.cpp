/*
 * Fills in and shows the intro, waits for one tap on the tint, fades the tint out and then hands
 * control back through `onClosed`.
 */
#include "events/steps/IntroScreen.h"

#include "core/gamedata/Localize.h"
#include "core/routines/Waits.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void IntroScreen::Awake() {
    Owner().SetActive(false);
}

void IntroScreen::Show(const PlayEventsInfo& info, std::function<void()> onClosed) {
    _ui.IntroHeader.SetValue(Localize(info.TitleID));
    _ui.IntroDescription.SetValue(Localize(info.IntroDescriptionID));
    // An earlier fade leaves the tint at 0 and switched off, so both are put back.
    _ui.Tint.Owner().Alpha = 1;
    _ui.Tint.Owner().SetActive(true);
    Owner().SetActive(true);
    StartRoutine(CloseOnTap(std::move(onClosed)));
}

// Takes the callback by value, since the coroutine outlives the call to `Show`. The tween copies
// it again, since the coroutine ends while the fade still runs.
Routine IntroScreen::CloseOnTap(std::function<void()> onClosed) {
    co_await WaitButton(_ui.Tint);
    // Only the dimming fades; the story goes with it when the fade is over.
    Tween::Fade(_ui.Tint.Owner(), 0, FadeSeconds).OnComplete([this, onClosed] {
        _ui.Tint.Owner().SetActive(false);
        Owner().SetActive(false);
        onClosed();
    });
}

}  // namespace vellmora
