/*
 * Ties the receive window to a state: entering shows it for the type given at construction, and
 * hiding the state hides it.
 */
#include "ads/video/ShowRewardForVideo.h"

#include "ads/video/VideoRewardReceiveWindow.h"

namespace vellmora {

Routine ShowRewardForVideo::OnEnter(EntryArgs /*args*/) {
    co_await VideoRewardReceiveWindow::Instance->Show(_windowType);
}

void ShowRewardForVideo::Hide(bool /*force*/) {
    VideoRewardReceiveWindow::Instance->Hide();
}

}  // namespace vellmora
