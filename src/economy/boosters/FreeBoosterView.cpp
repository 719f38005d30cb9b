/*
 * Filling, full and emptied looks all start from `ShowAtRest`, so nothing of the look before them
 * remains. `ShowAvailability` skips that step, because it runs on top of the full look and would
 * hide the video mark.
 */
#include "economy/boosters/FreeBoosterView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr int Have = AnimatorId("have");
constexpr float MarkSeconds = 0.3f;

}  // namespace

void FreeBoosterView::ShowFilling(double share) const {
    ShowAtRest();
    _ui.FreeProgress.FillAmount = static_cast<float>(share);
}

void FreeBoosterView::ShowFull(bool needsVideo) const {
    ShowFilling(1);
    _ui.FreeAdIcon.SetActive(needsVideo);
    // Set to nothing first, so that the mark grows into view.
    _ui.FreeAdIcon.SetScale(0);
    Tween::Scale(_ui.FreeAdIcon, 1, MarkSeconds).SetEase(Ease::OutBack);
}

void FreeBoosterView::ShowAvailability(bool online, bool waitingForVideo) const {
    _ui.FreeBoosterAnimator.SetBool(Have, online);
    // Waiting for a video shows the bar but keeps the colours; only being offline greys the
    // button.
    _ui.LoadBar.SetActive(!online || waitingForVideo);
    SetGrey(!online);
}

void FreeBoosterView::ShowEmptied(float seconds) const {
    ShowAtRest();
    // `Run` waits for the same time before it fills the button again, which lets the bar drain
    // fully.
    Tween::Fill(_ui.FreeProgress, 0, seconds);
}

void FreeBoosterView::ShowAtRest() const {
    _ui.FreeBoosterAnimator.SetBool(Have, false);
    _ui.FreeAdIcon.SetActive(false);
    _ui.LoadBar.SetActive(false);
    SetGrey(false);
}

void FreeBoosterView::SetGrey(bool grey) const {
    for (Image* image : _ui.Grayable) image->Grey = grey;
}

}  // namespace vellmora
