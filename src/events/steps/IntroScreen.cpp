#include "events/steps/IntroScreen.h"

#include "core/gamedata/Localize.h"
#include "core/routines/Waits.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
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
    Owner().Alpha = 1;
    Owner().SetActive(true);
    StartRoutine(CloseOnTap(std::move(onClosed)));
}

Routine IntroScreen::CloseOnTap(std::function<void()> onClosed) {
    co_await WaitButton(_ui.Tint);
    Tween::Fade(Owner(), 0, FadeSeconds).OnComplete([this, onClosed] {
        Owner().SetActive(false);
        onClosed();
    });
}

}  // namespace vellmora
