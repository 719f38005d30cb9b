#pragma once

#include <functional>
#include <string>

#include "ads/AdRewardEventType.h"
#include "core/fsm/State.h"
#include "core/routines/Coroutines.h"
#include "platform/base/Lifetime.h"
#include "platform/base/ListenerList.h"

namespace vellmora {

enum class NoVideo { NoInternet, NoFill };

/// The localised message that tells the player why there is no video.
std::string NoVideoTitle(NoVideo why);
std::string NoVideoInfo(NoVideo why);
/// Goes from the current state to the message box, and after its "OK" to `next`, or else to the main state.
void ShowNoVideoPopup(NoVideo why, StatePtr next = {});

/// What one caller makes of the request for a video. Every callback is optional.
struct VideoOrder {
    AdRewardEventType Purpose = AdRewardEventType::None;
    /// The longest wait for a video to load.
    float WaitSeconds = 3;
    /// Without internet, refuses even a video that still counts as loaded.
    bool InternetFirst = false;
    /// Reports the result to analytics after `OnResult` rather than before.
    bool ReportsLast = false;

    /// True when the wait for a video begins, false when it ends, whichever way.
    std::function<void(bool waiting)> OnWaiting;
    /// Asked in every frame of the wait; false drops the request without a word.
    std::function<bool()> StillWanted;
    /// For a caller that must close its window first: the video starts when it calls `show`.
    std::function<void(Action show)> BeforeShow;
    /// Ends the request in place of the video, for a caller that shows it in another way.
    Action ShowInstead;
    /// Without it, the message box shows and leads to the main state.
    std::function<void(NoVideo)> OnNoVideo;
    /// A video that fails to display counts as closed without reward.
    std::function<void(bool rewarded)> OnResult;
};

/// The road from a press on a video button to its reward, with all of its analytics: trigger, no internet,
/// the wait for a load, no fill, the video and its result. Keep one as a member; no callback outlives it.
class VideoRequest : public Mortal {
public:
    ~VideoRequest() { _wait.Stop(); }

    /// Does nothing while busy, so a second press pays nothing twice. `OnNoVideo` may run before it returns.
    void Start(VideoOrder order);
    /// Gives up a wait for a load. A video that has been asked for still brings its result.
    void Cancel();

    /// From `Start` until just before `OnNoVideo` or `OnResult`.
    bool IsBusy() const { return _phase != Phase::Idle; }
    bool IsWaiting() const { return _phase == Phase::Waiting; }
    bool IsShowing() const { return _phase == Phase::Showing; }

private:
    enum class Phase { Idle, Waiting, Showing };

    Routine WaitForLoad();
    void EndWait();
    void Show();
    void Refuse(NoVideo why);
    void Finish(bool rewarded);

    Phase _phase = Phase::Idle;
    VideoOrder _order;
    Coro _wait;
};

/// "finished" and "reward correct", or "closed".
void ReportVideoResult(AdRewardEventType purpose, bool rewarded);

}  // namespace vellmora
