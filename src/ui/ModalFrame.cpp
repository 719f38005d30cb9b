/*
 * Opens and closes a window by scaling it between 0 and 1, with the overlay and the back key tied
 * to the same span. `_open` changes at the start of each move, not at its end, so a repeated
 * `Close` is ignored and `Settle` can tell whether the window was closed during its wait.
 */
#include "ui/ModalFrame.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "ui/Tint.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

// Apart from `CloseAndWait`, so that closing is an ordinary call and only the wait is a routine.
Routine Pause(float seconds) {
    co_await WaitSeconds(seconds);
}

}  // namespace

ModalFrame::ModalFrame(Object& window, ModalStyle style) : _window(window), _style(style) {
    _window.SetScale(0);
    _window.SetActive(false);
}

void ModalFrame::BeginOpen(const Action& dismiss) {
    _open = true;
    // Drops what the last opening subscribed, or a reopened window would answer twice.
    Collector.Dispose();
    _window.SetAsLastSibling();
    _window.IgnoresPointer = false;
    _window.SetActive(true);
    if (dismiss) ListenToBackKey(dismiss);
    if (_style.TintAlpha > 0) {
        GameContext::Instance->Tint.Show(_window, _style.TintDismisses ? dismiss : nullptr, _style.TintAlpha);
    }
    Tween::Scale(_window, 1, _style.OpenSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(_style.TintFirst ? Tint::SettleSeconds : 0);
}

Routine ModalFrame::Open(const Action& dismiss) {
    BeginOpen(dismiss);
    // The delay of the growth is added to the wait: with the default 0.45 and `TintFirst` it is
    // 0.45 + 0.25 = 0.7 seconds.
    return Settle(_style.OpenWait + (_style.TintFirst ? Tint::SettleSeconds : 0));
}

Routine ModalFrame::Settle(float seconds) {
    co_await WaitSeconds(seconds);
    // Until now a touch may still land on the overlay, which dismisses the window: a press that went astray
    // shows in the log against this line.
    if (_open) Log::Trace("The window " + _window.Name + " is open");
}

void ModalFrame::ListenToBackKey(const Action& dismiss) {
    const ActionDisposable backKey = TheEvents().Escape.Listen(!_style.BackKeySounds ? dismiss : [dismiss] {
        Sounder::PlayButtonSound();
        dismiss();
    });
    // Held by both collectors, so whichever is disposed first ends the subscription.
    Collector += backKey;
    TheFsm().CurrentCollector += backKey;
}

void ModalFrame::Close() {
    if (!std::exchange(_open, false)) return;
    Collector.Dispose();
    _window.IgnoresPointer = true;
    GameContext::Instance->Tint.HideBehind(_window);
    Tween::Scale(_window, 0, _style.CloseSeconds).OnComplete([&window = _window] {
        window.SetActive(false);
    });
}

Routine ModalFrame::CloseAndWait() {
    Close();
    return Pause(_style.CloseWait);
}

}  // namespace vellmora
