#include "flow/tutorial/Dialogue.h"

#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "flow/QuitController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr int Positions = 3;
/// The animator's position below the windows, which no random choice makes.
constexpr int BelowWindows = Positions;
constexpr double ReadingSeconds = 1;
/// A line that comes up while the player is swiping waits for the finger to rest, or the swipes that were
/// already under way would close it unread.
constexpr double RestingSeconds = 0.5;
constexpr double ExitSeconds = 0.8;

}  // namespace

bool Dialogue::ClosesLine(const UiEvent& event) {
    return event.Is<Tap>() && !QuitController::Instance->IsShowed();
}

Routine Dialogue::Say(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        co_await Show(key);
        co_await WaitUiEvent(TheEvents().OnEvent, ClosesLine);
        Log::Trace("The line " + key + " is closed");
    }
    co_await Hide();
}

Routine Dialogue::Show(std::string key) {
    if (_leaving) ForceHide();
    Owner().SetActive(true);
    const int place = Random().Range(0, Positions);
    _widgets.Animator.SetInteger(AnimatorId("pos"), _belowWindows ? BelowWindows : place);
    _widgets.Line.SetValue(Gd::Localize(key));
    _widgets.TapHint.SetActive(false);
    co_await WaitSeconds(ReadingSeconds);
    while (TheEvents().TimeWithoutTap.Value() < RestingSeconds) co_await NextFrame();
    _widgets.TapHint.SetActive(true);
    Log::Trace("The line " + key + " waits for a tap");
}

Routine Dialogue::Hide() {
    _leaving = true;
    _widgets.TapHint.SetActive(false);
    _widgets.Animator.SetTrigger(AnimatorId("exit"));
    co_await WaitSeconds(ExitSeconds);
    if (_leaving) ForceHide();
}

void Dialogue::ForceHide() {
    _leaving = false;
    Owner().SetActive(false);
}

}  // namespace vellmora
